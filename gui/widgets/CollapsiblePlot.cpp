#include "gui/widgets/CollapsiblePlot.h"

#include "gui/widgets/PlotView.h"

#include <QToolButton>
#include <QVBoxLayout>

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
    layout->addWidget(toggle_, 0, Qt::AlignLeft);
    view_ = new PlotView(prompt, this);
    view_->hide();
    layout->addWidget(view_, 1);
    connect(toggle_, &QToolButton::toggled, this, [this](bool on) { setExpanded(on); });
}

bool CollapsiblePlot::isExpanded() const { return toggle_->isChecked(); }

void CollapsiblePlot::setExpanded(bool expanded)
{
    toggle_->setChecked(expanded);
    toggle_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    view_->setVisible(expanded);
    refresh();
    // Folding the plot away gives the room back.
    if (QWidget* dialog = window(); dialog != this)
        dialog->adjustSize();
}

void CollapsiblePlot::refresh()
{
    if (isExpanded())
        view_->setPlot(plotOf_());
}

}  // namespace quarvex
