#include "gui/widgets/PlotView.h"

#include "core/io/SeamCodeStore.h"
#include "core/prompt/Prompt.h"
#include "gui/app/FileDialogs.h"
#include "gui/widgets/ButtonRow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QLegend>
#include <QScrollBar>
#include <QWheelEvent>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvex {
namespace {

const char* const kSavePngCaption = "Save PNG...";
const char* const kSaveSvgCaption = "Save SVG...";
const char* const kCopyCsvCaption = "Copy CSV";
const char* const kSaveCsvCaption = "Save CSV...";
const char* const kNotSavedMessage = "The plot could not be saved as ";

// A saved picture is at least this large, whatever room the plot has on
// the form, so that axis titles and the legend stay readable.
const QSize kMinimumPictureSize(800, 500);

// The chart's least room on a form, in which the axis titles are drawn
// whole; a long legend asks for more (below).
const QSize kMinimumChartSize(320, 300);
// The legend beside the chart lists every curve and marker, one line each
// with a little spacing, below the chart's title and margins.
constexpr int kLegendEntrySpacing = 8;
constexpr int kLegendMargins = 100;

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void take(double value)
    {
        if (!std::isfinite(value))
            return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // An empty or flat range still spans something, so that the axis can be
    // drawn; the axis then widens it to round tick values.
    Range spanning() const
    {
        if (!(low <= high))
            return {0, 1};
        if (high > low)
            return *this;
        const double margin = low != 0 ? 0.05 * std::fabs(low) : 1.0;
        return {low - margin, high + margin};
    }
};

// The markers of one plot each get their own colour and dash (or point
// shape), so that the legend tells them apart; the colours are dark enough
// to stand out against the material palette's bright curves.
const QColor kMarkerColours[] = {QColor(0, 0, 0),     QColor(200, 0, 0),  QColor(0, 70, 200),
                                 QColor(130, 0, 160), QColor(150, 90, 0), QColor(0, 120, 110)};
const Qt::PenStyle kMarkerDashes[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
const QScatterSeries::MarkerShape kMarkerShapes[] = {
    QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeRectangle,
    QScatterSeries::MarkerShapeStar};
// Curves drawn in material colours: neighbouring materials have close
// colours (three greens in a row), so each curve also gets the next dash.
const Qt::PenStyle kCurveDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};

template <class T, std::size_t N>
const T& Cycled(const T (&items)[N], std::size_t index)
{
    return items[index % N];
}

QLineSeries* Line(const QString& name, QPointF from, QPointF to, std::size_t index)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(from);
    line->append(to);
    QPen pen(Cycled(kMarkerColours, index));
    pen.setWidthF(1.5);
    pen.setStyle(Cycled(kMarkerDashes, index));
    line->setPen(pen);
    return line;
}

QScatterSeries* Point(const QString& name, QPointF at, std::size_t index)
{
    auto* point = new QScatterSeries;
    point->setName(name);
    point->setMarkerSize(11);
    point->setMarkerShape(Cycled(kMarkerShapes, index));
    point->setColor(Cycled(kMarkerColours, index));
    point->setBorderColor(Qt::white);
    point->append(at);
    return point;
}

// The title, with what the curves are drawn from in a smaller line below.
QString TitleOf(const Plot& plot)
{
    const QString title = QString::fromStdString(plot.title).toHtmlEscaped();
    if (plot.note.empty())
        return title;
    return title + QStringLiteral("<br><small>") + QString::fromStdString(plot.note).toHtmlEscaped() +
           QStringLiteral("</small>");
}

QChart* NewChart()
{
    auto* chart = new QChart;
    // Beside the plot the legend has room for whole names ("Ring 3, 7.5 ft
    // from the rib"), which a legend above it cuts short.
    chart->legend()->setAlignment(Qt::AlignRight);
    // Each legend entry shows its curve's dash or its marker's shape.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return chart;
}

}  // namespace

PlotView::PlotView(Prompt& prompt, QWidget* parent) : QWidget(parent), prompt_(prompt)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QChartView(NewChart(), this);
    view_->setObjectName("plotChart");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(kMinimumChartSize);
    layout->addWidget(view_, 1);
    const ButtonRow buttons = MakeButtonRow(this, {kSavePngCaption, kSaveSvgCaption, kCopyCsvCaption, kSaveCsvCaption});
    layout->addLayout(buttons.layout);
    connect(buttons[0], &QPushButton::clicked, this,
            [this] { saveAs("PNG image (*.png)|*.png||", ".png", &PlotView::savePng); });
    connect(buttons[1], &QPushButton::clicked, this,
            [this] { saveAs("SVG drawing (*.svg)|*.svg||", ".svg", &PlotView::saveSvg); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { copyCsv(); });
    connect(buttons[3], &QPushButton::clicked, this,
            [this] { saveAs("Comma-separated values (*.csv)|*.csv||", ".csv", &PlotView::saveCsv); });
    // The chart has nothing to scroll: the wheel over it scrolls the form
    // it sits on, as over the form's fields.
    view_->viewport()->installEventFilter(this);
}

bool PlotView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != view_->viewport())
        return QWidget::eventFilter(watched, event);
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            QCoreApplication::sendEvent(area->verticalScrollBar(), event);
            break;
        }
    return true;
}

QChart* PlotView::chart() const { return view_->chart(); }

void PlotView::setPlot(const Plot& plot)
{
    plot_ = plot;
    // A fresh chart for each plot: axes taken off a chart and replaced left
    // their labels drawn in its corner.
    QChart* chart = NewChart();
    QChart* previous = view_->chart();
    view_->setChart(chart);
    delete previous;
    chart->setTitle(TitleOf(plot));
    // A legend taller than the chart is cut off, and the axis titles with it
    // (a coal set lists a dozen curves): the chart grows to show it whole.
    const auto entries = static_cast<int>(plot.series.size() + plot.markers.size());
    view_->setMinimumHeight(std::max(kMinimumChartSize.height(),
                                     kLegendMargins + entries * (fontMetrics().height() + kLegendEntrySpacing)));

    Range x, y;
    for (const PlotSeries& s : plot.series)
        for (const PlotPoint& p : s.points) {
            x.take(p.x);
            y.take(p.y);
        }
    for (const PlotMarker& m : plot.markers) {
        if (m.kind != PlotMarkerKind::HorizontalLine)
            x.take(m.x);
        if (m.kind != PlotMarkerKind::VerticalLine)
            y.take(m.y);
    }
    // Axes on round values (0, 0.05, 0.1 rather than -0.01, 0.045, 0.1):
    // a curve that starts at zero starts on the axis, and values can be read
    // off the grid lines.
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(QString::fromStdString(plot.xAxis));
    xAxis->setRange(x.spanning().low, x.spanning().high);
    xAxis->applyNiceNumbers();
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QString::fromStdString(plot.yAxis));
    yAxis->setRange(y.spanning().low, y.spanning().high);
    yAxis->applyNiceNumbers();
    const Range xr{xAxis->min(), xAxis->max()};
    const Range yr{yAxis->min(), yAxis->max()};

    std::vector<QAbstractSeries*> added;
    std::size_t coloured = 0;
    for (const PlotSeries& s : plot.series) {
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(s.name));
        for (const PlotPoint& p : s.points)
            if (std::isfinite(p.x) && std::isfinite(p.y))
                line->append(p.x, p.y);
        if (s.colour) {
            QPen pen(QColor(s.colour->red, s.colour->green, s.colour->blue));
            pen.setWidthF(2);
            pen.setStyle(Cycled(kCurveDashes, coloured++));
            line->setPen(pen);
        }
        added.push_back(line);
    }
    for (std::size_t i = 0; i < plot.markers.size(); ++i) {
        const PlotMarker& m = plot.markers[i];
        const QString name = QString::fromStdString(m.name);
        switch (m.kind) {
        case PlotMarkerKind::VerticalLine: added.push_back(Line(name, {m.x, yr.low}, {m.x, yr.high}, i)); break;
        case PlotMarkerKind::HorizontalLine: added.push_back(Line(name, {xr.low, m.y}, {xr.high, m.y}, i)); break;
        default: added.push_back(Point(name, {m.x, m.y}, i));
        }
    }

    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : added) {
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

// The chart is drawn at the picture's size, not at the room it has on the
// form (a form may hide the plot altogether), and then put back.
void PlotView::renderPicture(QPainter& painter, const QSize& size) const
{
    QChart* chart = view_->chart();
    const QRectF onForm = chart->geometry();
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    // The axes and series lay themselves out through posted events; a plot
    // set just before saving would otherwise be drawn half laid out.
    QCoreApplication::sendPostedEvents();
    chart->layout()->activate();
    painter.setRenderHint(QPainter::Antialiasing);
    view_->scene()->render(&painter, QRectF(QPointF(0, 0), size), chart->geometry());
    chart->setGeometry(onForm);
    chart->layout()->activate();
}

QSize PlotView::pictureSize() const { return view_->size().expandedTo(kMinimumPictureSize); }

bool PlotView::savePng(const QString& path) const
{
    QImage image(pictureSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderPicture(painter, image.size());
    }
    return image.save(path, "PNG");
}

bool PlotView::saveSvg(const QString& path) const
{
    const QSize size = pictureSize();
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(plot_.title));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    renderPicture(painter, size);
    return painter.end();
}

bool PlotView::saveCsv(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const std::string csv = PlotCsv(plot_);
    return file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) && file.flush();
}

void PlotView::copyCsv() const { QApplication::clipboard()->setText(QString::fromStdString(PlotCsv(plot_))); }

void PlotView::saveAs(const std::string& filter, const std::string& extension,
                      bool (PlotView::*save)(const QString&) const)
{
    // The plot's title is offered as the name; the dialog adds the extension
    // to a name typed without one before it asks whether to replace an
    // existing file, so that the file it asks about is the one written.
    QtFileDialogs dialogs(this);
    const std::string name = plot_.title.empty() ? "Plot" : SafeFileNamePart(plot_.title);
    const std::string path = dialogs.chooseFileToSave(name + extension, filter, extension);
    if (path.empty())
        return;
    if (!(this->*save)(QString::fromStdString(path)))
        prompt_.inform(kNotSavedMessage + path + ".");
}

}  // namespace quarvex
