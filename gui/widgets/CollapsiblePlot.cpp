#include "gui/widgets/CollapsiblePlot.h"

#include "gui/widgets/PlotView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex {

CollapsiblePlot::CollapsiblePlot(Prompt& prompt, std::function<Plot()> plotOf, QWidget* parent)
    : QWidget(parent), plotOf_(std::move(plotOf))
{
    setObjectName("collapsiblePlot");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    toggle_ = new QToolButton(this);
    toggle_->setObjectName("plotToggle");
    toggle_->setText(QStringLiteral("Plot"));
    toggle_->setCheckable(true);
    toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle_->setArrowType(Qt::RightArrow);
    auto* top = new QHBoxLayout;
    top->addWidget(toggle_);
    choices_ = new QComboBox(this);
    choices_->setObjectName("plotChoice");
    choices_->hide();
    top->addWidget(choices_);
    top->addStretch();
    layout->addLayout(top);
    view_ = new PlotView(prompt, this);
    view_->hide();
    layout->addWidget(view_, 1);
    connect(toggle_, &QToolButton::toggled, this, [this](bool on) { setExpanded(on); });
    connect(choices_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
}

bool CollapsiblePlot::isExpanded() const { return toggle_->isChecked(); }

void CollapsiblePlot::setExpanded(bool expanded)
{
    toggle_->setChecked(expanded);
    toggle_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    view_->setVisible(expanded);
    choices_->setVisible(expanded && choices_->count() > 1);
    refresh();
    // Folding the plot away gives the room back.
    if (QWidget* dialog = window(); dialog != this)
        dialog->adjustSize();
}

void CollapsiblePlot::setChoices(const QStringList& names, int chosen)
{
    {
        const QSignalBlocker block(choices_);
        choices_->clear();
        choices_->addItems(names);
        choices_->setCurrentIndex(chosen);
    }
    choices_->setVisible(isExpanded() && names.size() > 1);
    refresh();
}

int CollapsiblePlot::choice() const { return std::max(0, choices_->currentIndex()); }

void CollapsiblePlot::refresh()
{
    if (isExpanded())
        view_->setPlot(plotOf_());
}

}  // namespace quarvex
