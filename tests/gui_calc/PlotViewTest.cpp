#include "core/calc/PillarCurvePlot.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/PlotView.h"
#include "gui/widgets/ScreenFit.h"
#include "core/model/MaterialPalette.h"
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
#include <QFileDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QDialog>
#include <QToolButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <fstream>
#include <functional>
#include <set>
#include <tuple>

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

// Markers side by side in one legend: each line its own colour and dash,
// each point its own colour and shape, and curves of neighbouring materials
// (whose palette colours are close greens) told apart by their dashes.
TEST(PlotView, MarkersAndNeighbouringMaterialCurvesAreDrawnApart)
{
    Plot plot;
    plot.title = "Markers";
    plot.note = "Drawn with final gob modulus Ef = 31067 psi";
    for (int material = 4; material <= 6; ++material)
        plot.series.push_back(
            {"Material " + std::to_string(material), {{0, 0}, {1, double(material)}}, MaterialColour(material)});
    for (int i = 0; i < 4; ++i)
        plot.markers.push_back({PlotMarkerKind::VerticalLine, "Line " + std::to_string(i), 0.2 * i, 0});
    plot.markers.push_back({PlotMarkerKind::HorizontalLine, "Level", 0, 3});
    plot.markers.push_back({PlotMarkerKind::Point, "Peak", 0.5, 4});
    plot.markers.push_back({PlotMarkerKind::Point, "Residual", 0.9, 2});

    ScriptedPrompt prompt;
    PlotView view(prompt);
    view.setPlot(plot);
    const QList<QAbstractSeries*> series = view.chart()->series();
    ASSERT_EQ(series.size(), qsizetype(plot.series.size() + plot.markers.size()));

    std::set<std::tuple<QRgb, int>> lines, points;
    for (qsizetype i = 3; i < series.size(); ++i) {
        if (const auto* point = qobject_cast<QScatterSeries*>(series[i]))
            EXPECT_TRUE(points.insert({point->color().rgb(), int(point->markerShape())}).second)
                << point->name().toStdString();
        else if (const auto* line = qobject_cast<QLineSeries*>(series[i]))
            EXPECT_TRUE(lines.insert({line->pen().color().rgb(), int(line->pen().style())}).second)
                << line->name().toStdString();
    }
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(points.size(), 2u);
    std::set<QRgb> lineColours;
    for (const auto& [colour, style] : lines)
        lineColours.insert(colour);
    EXPECT_GT(lineColours.size(), 1u) << "not all markers the same colour";

    for (qsizetype i = 0; i < 3; ++i) {
        const QPen pen = qobject_cast<QLineSeries*>(series[i])->pen();
        const Rgb colour = *plot.series[std::size_t(i)].colour;
        EXPECT_EQ(pen.color(), QColor(colour.red, colour.green, colour.blue)) << "the material's colour kept";
        if (i > 0)
            EXPECT_NE(pen.style(), qobject_cast<QLineSeries*>(series[i - 1])->pen().style()) << i;
    }
    // What the curves are drawn from is shown under the title.
    EXPECT_TRUE(view.chart()->title().startsWith("Markers"));
    EXPECT_TRUE(view.chart()->title().contains("Drawn with final gob modulus Ef = 31067 psi"));
}

// Runs action once the program's code has opened a modal window of the
// given kind, from inside that window's event loop.
template <class Window>
void WhenShown(std::function<void(Window*)> action)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget()); window && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(window);
        }
    });
    poll->start(10);
}

// Save PNG offers the plot's title as the file's name. A name typed without
// its extension gets it before the dialog checks for an existing file, so
// the question about replacing one names the file that would be written.
TEST(PlotView, SaveOffersTheTitleAndAsksBeforeReplacingTheFileItWouldWrite)
{
    testing::TempFolder folder;
    const std::string existing = folder.file("x.png");
    std::ofstream(existing) << "kept";
    ScriptedPrompt prompt;
    PlotView view(prompt);
    view.setPlot(MetricPillarPlot());
    view.show();

    QString offered;
    QString question;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        dialog->setDirectory(QString::fromStdString(folder.path().string()));
        WhenShown<QMessageBox>([&, dialog](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        dialog->selectFile("x");
        static_cast<QDialog*>(dialog)->accept();  // Save, as the button does
    });
    for (auto* button : view.findChildren<QPushButton*>())
        if (button->text() == "Save PNG...")
            button->click();
    EXPECT_EQ(offered, "Pillar Stress-Strain Curve.png");
    EXPECT_TRUE(question.contains("x.png")) << "asked: " << question.toStdString();
    std::ifstream kept(existing);
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "kept") << "the existing picture was not replaced";
    EXPECT_TRUE(prompt.records().empty());
}

// The chart has nothing to scroll: the wheel over it scrolls the form.
TEST(PlotView, TheWheelOverTheChartScrollsTheForm)
{
    ScriptedPrompt prompt;
    QScrollArea form;
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    auto* view = new PlotView(prompt);
    view->setPlot(MetricPillarPlot());
    rows->addWidget(view);
    rows->addSpacing(2000);
    form.setWidget(content);
    form.setWidgetResizable(true);
    form.resize(600, 400);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QWidget* chart = view->findChild<QGraphicsView*>("plotChart")->viewport();
    const QPoint at = chart->rect().center();
    QWheelEvent wheel(at, chart->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(chart, &wheel);
    EXPECT_GT(form.verticalScrollBar()->value(), 0);
}

// Unfolding a form's plot grows the window as far as the screen allows, so
// that the plot comes beside the results rather than pushing them out of
// view; folding it gives the room back, but a size the user has chosen is
// kept, and the window is never made smaller than the user made it.
TEST(CollapsiblePlot, UnfoldingGrowsTheWindowAndKeepsASizeTheUserChose)
{
    ScriptedPrompt prompt;
    QDialog form;
    auto* content = new QVBoxLayout;
    auto* result = new QLineEdit(&form);
    content->addWidget(result);
    auto* plot = new CollapsiblePlot(
        prompt, [] { return MetricPillarPlot(); }, &form);
    content->addWidget(plot, 1);
    LayOutContentAndButtons(&form, content, new QVBoxLayout);
    FitToScreen(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    const QSize folded = form.size();
    auto* toggle = plot->findChild<QToolButton*>("plotToggle");

    toggle->click();
    QApplication::processEvents();
    const QSize room = form.screen()->availableGeometry().size();
    EXPECT_GT(form.height(), folded.height());
    EXPECT_GE(form.height(), std::min(form.sizeHint().height(), room.height() - 40))
        << "grown to " << form.height() << " of the " << form.sizeHint().height() << " it wants";
    EXPECT_LE(form.frameGeometry().height(), room.height());
    EXPECT_TRUE(result->visibleRegion().boundingRect().size() == result->size()) << "the result stays in view";

    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(form.size(), folded) << "folding gives the room back";

    toggle->click();
    QApplication::processEvents();
    const QSize chosen = form.size() + QSize(20, 10);
    form.resize(chosen);
    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(form.size(), chosen) << "the user's size is kept";

    form.resize(folded.width() + 30, folded.height());
    toggle->click();
    QApplication::processEvents();
    EXPECT_GE(form.width(), folded.width() + 30) << "never made narrower";
    EXPECT_GT(form.height(), folded.height());
}

}  // namespace
}  // namespace quarvex
