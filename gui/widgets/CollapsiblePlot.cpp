#include "gui/widgets/CollapsiblePlot.h"

#include "gui/widgets/PlotView.h"
#include "gui/widgets/ScreenFit.h"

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
    QWidget* dialog = window();
    if (dialog == this || !dialog->isVisible())
        return;
    // Unfolded, the plot takes room of its own: the window grows to show it
    // beside the fields and results (as far as the screen allows) instead of
    // pushing them out of view, and never shrinks below the size the user
    // gave it. Folding it away gives the room back, unless the user has
    // sized the window since.
    if (expanded) {
        foldedSize_ = dialog->size();
        GrowWithinScreen(dialog);
        unfoldedSize_ = dialog->size();
    } else if (foldedSize_.isValid() && dialog->size() == unfoldedSize_) {
        SettleWindowLayouts(dialog);
        ResizeWithinScreen(dialog, foldedSize_);
    }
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
