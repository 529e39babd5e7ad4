/*
 * Draws one plot, with title, frame, grid lines, curves, markers and legend, into a given
 * rectangle, and works out the tick values that the grid pages use as well. PaintReportPlot first
 * gathers the range of all points and markers, then takes the room for texts and legend off the
 * area, and maps values into the frame that is left. The range has to be settled before anything
 * is mapped, since the mapping divides by its width. The painter is given back in the state it
 * came in.
 */
#include "report/ReportPlotPainter.h"

#include "core/model/NumberText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvex {
namespace {

// Colours of curves that carry none of their own.
constexpr QRgb kPlotSeriesColours[] = {0x1f77b4, 0xd62728, 0x2ca02c, 0x9467bd, 0xff7f0e, 0x8c564b, 0xe377c2};

// A series without a colour takes one by its place in the plot, and the eighth starts again with
// the first. The curve and its legend entry must pass the same index to match.
QColor PlotSeriesColour(const PlotSeries& series, std::size_t index)
{
    if (series.colour)
        return {series.colour->red, series.colour->green, series.colour->blue};
    return QColor::fromRgb(kPlotSeriesColours[index % std::size(kPlotSeriesColours)]);
}

QFont PlotFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Helvetica"));
    // Without ligatures, so that the PDF's text reads (and is found) letter by letter.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// Ticks are summed step by step, so the one at zero may come out as something like 5e-17; it is
// shown as 0.
QString PlotTickText(double value)
{
    return QString::fromStdString(FormatNumber("%.6g", std::abs(value) < 1e-12 ? 0 : value));
}

// Starts out reversed, so that the first finite value sets both ends. NaN and infinite values are
// passed over.
struct PlotRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double value)
    {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    void settle()
    {
        // No finite value was taken, so a range of 0 to 1 stands in.
        if (!std::isfinite(low)) {
            low = 0;
            high = 1;
        }
        if (high - low <= 0) {
            // A single value gets a tenth of itself on either side: 5 becomes 4.5 to 5.5, and 0
            // becomes -1 to 1. After this high is above low.
            const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
            low -= pad;
            high += pad;
        }
    }
};

}  // namespace

// Gives the multiples of a round step that lie within the range, ends included. The step is not
// smaller than the range divided by count, so there are at most count + 1 ticks. An empty,
// reversed or NaN range gives none.
std::vector<double> ReportTicks(double low, double high, int count)
{
    std::vector<double> ticks;
    if (!(high > low) || count < 1)
        return ticks;
    const double rough = (high - low) / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // The first factor that reaches the rough step wins. From 0 to 97 with a count of 6, rough is
    // 16.2 and power 10, so the step is 20 and the ticks run from 0 to 80. The factor 10 serves
    // rough steps above 5 powers: 700 becomes 1000.
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    // The small allowances take up rounding: a low end at 3.0000000001 steps still starts at 3 and
    // not 4, and a last tick that lands just past high is kept.
    for (double tick = std::ceil(low / step - 1e-9) * step; tick <= high + step * 1e-9; tick += step)
        ticks.push_back(tick);
    return ticks;
}

void PaintReportPlot(QPainter& painter, const QRectF& area, const Plot& plot)
{
    painter.save();
    const QFont titleFont = PlotFont(10, true), labelFont = PlotFont(7.5);
    const QFontMetricsF labels(labelFont);
    const double line = labels.height();

    PlotRange x, y;
    for (const PlotSeries& series : plot.series)
        for (const PlotPoint& point : series.points) {
            x.take(point.x);
            y.take(point.y);
        }
    for (const PlotMarker& marker : plot.markers) {
        // A horizontal line has no place of its own along X, nor a vertical one along Y, so that
        // coordinate must not stretch the range.
        if (marker.kind != PlotMarkerKind::HorizontalLine)
            x.take(marker.x);
        if (marker.kind != PlotMarkerKind::VerticalLine)
            y.take(marker.y);
    }
    x.settle();
    y.settle();
    // A range of 10 to 100 is widened to start at 0, one of 30 to 100 is left as it is.
    if (y.low > 0 && y.low < 0.25 * y.high)
        y.low = 0;  // a curve from near zero is read against zero

    // Title above, legend below, tick labels and axis titles on the left and bottom.
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QRectF titleRect(area.left(), area.top(), area.width(), QFontMetricsF(titleFont).height() + 2);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(plot.title));
    // Rounds up to whole rows of three: four series take two rows, none take no room.
    const int legendRows = static_cast<int>((plot.series.size() + 2) / 3);
    const double legendHeight = legendRows * (line + 1);
    // On the left one line height holds the turned axis title and three more the tick labels.
    // Below the frame come a line of tick labels, the axis title and the legend rows. The fixed
    // numbers are the gaps between them, so they have to change together with the offsets used
    // further down.
    const QRectF frame(area.left() + 4 * line + 8, titleRect.bottom() + 4, area.width() - 4 * line - 16,
                       area.height() - titleRect.height() - 4 - 2 * line - 10 - legendHeight);
    // In an area this small only the title is drawn. The painter still has to be restored to match
    // the save above.
    if (frame.width() <= 10 || frame.height() <= 10) {
        painter.restore();
        return;
    }
    const auto toX = [&](double value) { return frame.left() + (value - x.low) / (x.high - x.low) * frame.width(); };
    // Turned over because painter coordinates grow downwards: in a range of 0 to 100 and a frame
    // 200 high with its bottom at 300, the value 25 lies at 250.
    const auto toY = [&](double value) { return frame.bottom() - (value - y.low) / (y.high - y.low) * frame.height(); };

    painter.setFont(labelFont);
    QPen gridPen(QColor(220, 220, 220), 0.4);
    for (const double tick : ReportTicks(x.low, x.high, 6)) {
        const double px = toX(tick);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(px, frame.top()), QPointF(px, frame.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(px - 40, frame.bottom() + 2, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                         PlotTickText(tick));
    }
    for (const double tick : ReportTicks(y.low, y.high, 5)) {
        const double py = toY(tick);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(frame.left(), py), QPointF(frame.right(), py));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(frame.left() - 3 * line - 4, py - line / 2, 3 * line, line),
                         Qt::AlignRight | Qt::AlignVCenter, PlotTickText(tick));
    }
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.drawText(QRectF(frame.left(), frame.bottom() + line + 2, frame.width(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.xAxis));
    painter.save();
    painter.translate(area.left() + line / 2, frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, -line / 2, frame.height(), line), Qt::AlignCenter,
                     QString::fromStdString(plot.yAxis));
    painter.restore();

    painter.save();
    // One point more than the frame on each side keeps the strokes on its edge whole. The clip
    // ends with the restore after the markers, since the legend lies outside it.
    painter.setClipRect(frame.adjusted(-1, -1, 1, 1));
    for (std::size_t s = 0; s < plot.series.size(); ++s) {
        const PlotSeries& series = plot.series[s];
        QPainterPath path;
        bool started = false;
        for (const PlotPoint& point : series.points) {
            // A point that is not finite is left out, and the line runs straight on from the point
            // before it to the one after.
            if (!std::isfinite(point.x) || !std::isfinite(point.y))
                continue;
            const QPointF at(toX(point.x), toY(point.y));
            if (started)
                path.lineTo(at);
            else
                path.moveTo(at);
            started = true;
        }
        painter.setPen(QPen(PlotSeriesColour(series, s), 1.2));
        painter.drawPath(path);
        // A short series also shows its points as dots; with more than 25 the line alone is drawn.
        if (series.points.size() <= 25) {
            painter.setBrush(PlotSeriesColour(series, s));
            for (const PlotPoint& point : series.points)
                painter.drawEllipse(QPointF(toX(point.x), toY(point.y)), 1.8, 1.8);
            // Cleared because drawPath would otherwise fill the next curve, and a point marker
            // would lose its open circle.
            painter.setBrush(Qt::NoBrush);
        }
    }
    QPen markerPen(QColor(90, 90, 90), 0.7, Qt::DashLine);
    for (const PlotMarker& marker : plot.markers) {
        // Set again for each marker, since the name is written with a black pen.
        painter.setPen(markerPen);
        const QString name = QString::fromStdString(marker.name);
        QPointF label;
        switch (marker.kind) {
        case PlotMarkerKind::VerticalLine:
            painter.drawLine(QPointF(toX(marker.x), frame.top()), QPointF(toX(marker.x), frame.bottom()));
            label = QPointF(toX(marker.x) + 2, frame.top() + line);
            break;
        case PlotMarkerKind::HorizontalLine:
            painter.drawLine(QPointF(frame.left(), toY(marker.y)), QPointF(frame.right(), toY(marker.y)));
            label = QPointF(frame.left() + 2, toY(marker.y) - 2);
            break;
        case PlotMarkerKind::Point:
            painter.setPen(QPen(Qt::black, 0.8));
            painter.drawEllipse(QPointF(toX(marker.x), toY(marker.y)), 2.5, 2.5);
            label = QPointF(toX(marker.x) + 4, toY(marker.y) - 3);
            break;
        }
        painter.setPen(Qt::black);
        painter.drawText(label, name);
    }
    painter.restore();

    // Legend: three entries to a row under the axis title.
    const double legendTop = frame.bottom() + 2 * line + 6;
    const double entryWidth = frame.width() / 3;
    for (std::size_t s = 0; s < plot.series.size(); ++s) {
        // Fills the rows from left to right: the fifth series, index 4, stands in the second
        // column of the second row.
        const double left = frame.left() + static_cast<double>(s % 3) * entryWidth;
        const double top = legendTop + static_cast<double>(s / 3) * (line + 1);
        painter.setPen(QPen(PlotSeriesColour(plot.series[s], s), 2));
        painter.drawLine(QPointF(left, top + line / 2), QPointF(left + 14, top + line / 2));
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(left + 18, top, entryWidth - 20, line), Qt::AlignLeft | Qt::AlignVCenter,
            labels.elidedText(QString::fromStdString(plot.series[s].name), Qt::ElideRight, entryWidth - 20));
    }
    painter.restore();
}

}  // namespace quarvex
