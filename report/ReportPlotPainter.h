#pragma once
// A calculator's plot drawn with Qt's painter as vectors: frame, ticks,
// axis titles, the curves in their colours, the result markers and a
// legend. The report draws the wizards' plots and its extraction-ratio plot
// with it.

#include "core/calc/PlotSeries.h"

class QPainter;
class QRectF;

namespace quarvex {

// Draws the plot, its title and legend included, inside area (in the
// painter's units, points).
void PaintReportPlot(QPainter& painter, const QRectF& area, const Plot& plot);

// Rounded tick steps: the tick values of the range, 1, 2 or 5 times a power
// of ten apart, about count of them.
std::vector<double> ReportTicks(double low, double high, int count);

}  // namespace quarvex
