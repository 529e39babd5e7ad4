#include "core/calc/PillarCurvePlot.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/widgets/PlotView.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QTest>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// A 40 x 60 m pillar in metres and MPa.
Plot MetricPillarPlot()
{
    PillarRingModel m;
    m.width = 40;
    m.length = 60;
    m.height = 3;
    m.elementSize = 5;
    m.zones = 4;
    m.modulus = 2000;
    m.strength = 6.2;
    m.residualStrainFactor = 4;
    m.paramA = 1.457;
    m.paramB = 1.2799;
    m.unitSystem = 3;
    return PillarCurvePlot(m);
}

QString ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

TEST(PlotView, DrawsEveryCurveAndMarkerOnAxesTitledWithTheUnits)
{
    ScriptedPrompt prompt;
    PlotView view(prompt);
    const Plot plot = MetricPillarPlot();
    view.setPlot(plot);
    // Drawing a second plot replaces the first.
    view.setPlot(plot);
    const QList<QAbstractSeries*> series = view.chart()->series();
    ASSERT_EQ(series.size(), qsizetype(plot.series.size() + plot.markers.size()));
    for (std::size_t i = 0; i < plot.series.size(); ++i) {
        const auto* line = qobject_cast<QLineSeries*>(series[qsizetype(i)]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->name().toStdString(), plot.series[i].name);
        ASSERT_EQ(line->count(), qsizetype(plot.series[i].points.size()));
        EXPECT_DOUBLE_EQ(line->at(57).y(), plot.series[i].points[57].y);
    }
    // The peak and residual are points; the Mark-Bieniawski strength is a line.
    const auto* peak = qobject_cast<QScatterSeries*>(series[qsizetype(plot.series.size())]);
    ASSERT_NE(peak, nullptr);
    EXPECT_EQ(peak->name().toStdString(), plot.markers[0].name);
    EXPECT_DOUBLE_EQ(peak->at(0).y(), plot.markers[0].y);
    const auto* strength = qobject_cast<QLineSeries*>(series.back());
    ASSERT_NE(strength, nullptr);
    EXPECT_DOUBLE_EQ(strength->at(0).y(), plot.markers.back().y);

    const auto horizontal = view.chart()->axes(Qt::Horizontal);
    const auto vertical = view.chart()->axes(Qt::Vertical);
    ASSERT_EQ(horizontal.size(), 1);
    ASSERT_EQ(vertical.size(), 1);
    EXPECT_EQ(horizontal[0]->titleText(), "Strain");
    EXPECT_EQ(vertical[0]->titleText(), "Average Stress (MPa)");
    // Every point and marker lies inside the axes.
    const auto* y = qobject_cast<QValueAxis*>(vertical[0]);
    EXPECT_GT(y->max(), plot.markers[0].y);
    EXPECT_LE(y->min(), 0.0);
}

TEST(PlotView, SavesPngSvgAndCsvAndCopiesTheCsv)
{
    ScriptedPrompt prompt;
    PlotView view(prompt);
    const Plot plot = MetricPillarPlot();
    view.setPlot(plot);
    view.resize(400, 300);
    testing::TempFolder folder;

    const std::string png = folder.folder() + "pillar.png";
    ASSERT_TRUE(view.savePng(QString::fromStdString(png)));
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 800);
    EXPECT_GE(image.height(), 500);
    // Not a blank page: the curves and axes left dark pixels.
    int dark = 0;
    for (int row = 0; row < image.height(); row += 4)
        for (int column = 0; column < image.width(); column += 4)
            dark += qGray(image.pixel(column, row)) < 128;
    EXPECT_GT(dark, 50);

    const std::string svg = folder.folder() + "pillar.svg";
    ASSERT_TRUE(view.saveSvg(QString::fromStdString(svg)));
    const QString drawing = ReadAll(svg);
    EXPECT_TRUE(drawing.contains("<svg"));
    EXPECT_TRUE(drawing.contains("<title>Pillar Stress-Strain Curve</title>"));
    EXPECT_TRUE(drawing.contains("Average Stress (MPa)"));

    const std::string csv = folder.folder() + "pillar.csv";
    ASSERT_TRUE(view.saveCsv(QString::fromStdString(csv)));
    EXPECT_EQ(ReadAll(csv).toStdString(), PlotCsv(plot));
    view.copyCsv();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), PlotCsv(plot));

    // A folder that does not exist cannot take a file.
    EXPECT_FALSE(view.saveCsv(QString::fromStdString(folder.folder() + "missing/pillar.csv")));
    EXPECT_FALSE(view.savePng(QString::fromStdString(folder.folder() + "missing/pillar.png")));
    EXPECT_TRUE(prompt.records().empty()) << "the save functions report through their result, not a box";
}

TEST(PlotView, ALongLegendIsShownWholeAtTheLeastSize)
{
    // A coal set of six zones: the average, the core, twelve materials and
    // three markers.
    Plot plot = MetricPillarPlot();
    plot.series.resize(1);
    for (int i = 0; i < 13; ++i)
        plot.series.push_back({"Side " + std::to_string(i) + ", 2.5 m from the rib", {{0, 0}, {0.1, 5}}});
    ScriptedPrompt prompt;
    PlotView view(prompt);
    view.setPlot(plot);
    view.resize(view.minimumSizeHint());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    // Each entry's name lies within the legend's room; the ones that did not
    // fit lay below it, cut off.
    const QLegend* legend = view.chart()->legend();
    const QRectF room = legend->sceneBoundingRect();
    const QList<QGraphicsItem*> entries = legend->childItems();
    std::vector<const QGraphicsItem*> items(entries.begin(), entries.end());
    int names = 0;
    while (!items.empty()) {
        const QGraphicsItem* item = items.back();
        items.pop_back();
        for (const QGraphicsItem* child : item->childItems())
            items.push_back(child);
        if (const auto* name = dynamic_cast<const QGraphicsTextItem*>(item); name && name->isVisible()) {
            ++names;
            EXPECT_LE(name->sceneBoundingRect().bottom(), room.bottom() + 1) << name->toPlainText().toStdString();
        }
    }
    EXPECT_EQ(names, int(plot.series.size() + plot.markers.size()));
}

}  // namespace
}  // namespace quarvex
