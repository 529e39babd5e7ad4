#pragma once
// The one chart of the calculators: draws a Plot (its curves, the markers of
// its results and axes titled with quantity and unit) and lets the engineer
// keep it: saved as PNG or SVG, its points copied or saved as CSV. The
// wizards and material pages put it beside their fields and hand it a new
// Plot whenever their inputs or results change.

#include "core/calc/PlotSeries.h"

#include <QWidget>

#include <string>

class QChart;
class QChartView;
class QPainter;
class QPushButton;

namespace quarvex {

class Prompt;

class PlotView : public QWidget {
    Q_OBJECT
public:
    explicit PlotView(Prompt& prompt, QWidget* parent = nullptr);

    void setPlot(const Plot& plot);
    const Plot& plot() const { return plot_; }
    QChart* chart() const;

    // Each writes the file and says whether it could; the buttons ask for
    // the file name and report a failure.
    bool savePng(const QString& path) const;
    bool saveSvg(const QString& path) const;
    bool saveCsv(const QString& path) const;
    void copyCsv() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize pictureSize() const;
    void renderPicture(QPainter& painter, const QSize& size) const;
    void saveAs(const std::string& filter, const std::string& extension, bool (PlotView::*save)(const QString&) const);

    Prompt& prompt_;
    Plot plot_;
    QChartView* view_ = nullptr;
};

}  // namespace quarvex
