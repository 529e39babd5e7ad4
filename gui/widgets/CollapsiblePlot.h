#pragma once
// A PlotView that sits with a form's fields behind a "Plot" toggle: folded
// away it takes a button's room, so the form keeps its size; unfolded it
// draws the form's plot and redraws it whenever the form asks. The plot is
// only computed while it is shown.

#include "core/calc/PlotSeries.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QToolButton;

namespace quarvex {

class PlotView;
class Prompt;

class CollapsiblePlot : public QWidget {
    Q_OBJECT
public:
    CollapsiblePlot(Prompt& prompt, std::function<Plot()> plotOf, QWidget* parent = nullptr);

    void setExpanded(bool expanded);
    bool isExpanded() const;
    // Redraws from the form's current values when shown; call after every
    // change of the form's inputs or results.
    void refresh();

    // A form with more than one plot names them; a list beside the toggle
    // picks the one drawn, and the form's plot function reads choice().
    // The chosen plot stays chosen while it is still offered.
    void setChoices(const QStringList& names, int chosen);
    int choice() const;

    PlotView* view() const { return view_; }

private:
    std::function<Plot()> plotOf_;
    QToolButton* toggle_ = nullptr;
    QComboBox* choices_ = nullptr;
    PlotView* view_ = nullptr;
    // The window's size before the plot was unfolded, and the size
    // unfolding gave it; a different size is the user's.
    QSize foldedSize_;
    QSize unfoldedSize_;
};

}  // namespace quarvex
