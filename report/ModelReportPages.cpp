/*
 * Lays the model report out from top to bottom in points and paints it onto a paged device.
 * PaintModelReport opens the painter, hands it to one PagePainter and sends it the front matter,
 * then the grids, each from the top of a page, and last the extraction table and plot. The
 * PagePainter's methods share a cursor, y_, that moves down as they draw; ensure starts a new page
 * when the next block does not fit, and newPage puts the footer on the page it leaves. The last
 * page gets its footer from finishPage, which has to follow all other drawing. Progress is told
 * between these parts, where the caller can cancel.
 */
#include "report/ModelReportPages.h"

#include "core/grid/GridDisplay.h"
#include "core/model/NumberText.h"
#include "core/model/UnitLabels.h"
#include "report/ReportPlotPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quarvex {
namespace {

constexpr double kBodyText = 9;
constexpr double kHeadingText = 13;
// ReportGridImageRect puts the image this far below the top margin, whatever height the heading
// really took. A larger kHeadingText therefore needs a larger value here.
constexpr double kGridHeadingHeight = 24;
constexpr double kGridAxisWidth = 58;   // the Y coordinates left of a grid
constexpr double kGridArrowWidth = 40;  // the north arrow right of a grid
constexpr double kGridShare = 0.55;     // of the page height under the heading

// The size is set in pixels because the painter is already scaled to 72 units an inch: one pixel
// is then one point, while a point size would be scaled by the device's resolution as well. Pixel
// sizes are whole numbers, so 7.5 becomes 8, and Qt takes none below 1.
QFont ReportFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Helvetica"));
    // Without ligatures, so that the PDF's text reads (and is found) letter by letter.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

QString ReportText(const std::string& text) { return QString::fromStdString(text); }

QColor ReportColour(const Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// Black on light colours, white on dark ones.
QColor ReportTextOn(const Rgb& rgb)
{
    // The weights give the brightness the eye sees, from 0 to 255. Yellow (255, 255, 0) comes to
    // about 226 and gets black text; pure blue comes to about 29 and pure red to about 76, and
    // both get white.
    return 0.299 * rgb.red + 0.587 * rgb.green + 0.114 * rgb.blue < 110 ? Qt::white : Qt::black;
}

// "ft" from "(ft)" or "( m )".
QString LengthUnitName(int unitSystem)
{
    QString unit = ReportText(LengthUnitLabel(unitSystem));
    unit.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return unit.trimmed();
}

// A scale bar length: 1, 2 or 5 times a power of ten, near a quarter of the span.
double ScaleBarLength(double span)
{
    // The negated test also turns a NaN span into 0, which drawScaleBar takes as no bar. A zero
    // span must not reach the logarithm.
    if (!(span > 0))
        return 0;
    const double rough = span / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double length = power;
    // The last factor that still fits wins, so the bar is never longer than a quarter of the span
    // and stays longer than a tenth of it. A span of 1000 gives rough 250 and power 100: 100 and
    // 200 fit, 500 does not, and the length is 200.
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power <= rough)
            length = factor * power;
    return length;
}

// Holds the layout state of one run over the device. The painter must already be active on the
// device, and its first page open, when this is constructed. Whatever is drawn in the flow starts
// at y_ and moves y_ past itself.
class PagePainter {
public:
    PagePainter(QPagedPaintDevice& device, QPainter& painter, const ModelReport& report)
        : device_(device), painter_(painter), report_(report)
    {
        // After this scaling one painter unit is one point at any resolution. At 300 dots an inch
        // the scale is about 4.17, and an A4 sheet some 2480 dots wide becomes about 595 points.
        const double scale = device.logicalDpiX() / 72.0;
        painter_.scale(scale, device.logicalDpiY() / 72.0);
        page_ = QSizeF(device.width() / scale, device.height() * 72.0 / device.logicalDpiY());
        // The 14 points taken off the height keep the flow clear of the footer, which is drawn in
        // the bottom margin.
        content_ = QRectF(kReportMargin, kReportMargin, page_.width() - 2 * kReportMargin,
                          page_.height() - 2 * kReportMargin - 14);
        y_ = content_.top();
    }

    int pages() const { return pageNumber_; }

    void finishPage() { drawFooter(); }

    void newPage()
    {
        // The footer goes first, while the old page is still the current one and pageNumber_ still
        // holds its number.
        drawFooter();
        device_.newPage();
        ++pageNumber_;
        y_ = content_.top();
    }

    // Keeps height together on one page.
    void ensure(double height)
    {
        // At the top of a page no break is made, however tall the block is: another page would
        // give it no more room and would leave this one blank.
        if (y_ + height > content_.bottom() && y_ > content_.top())
            newPage();
    }

    void heading(const std::string& text, double size = kHeadingText)
    {
        const QFont font = ReportFont(size, true);
        const double line = QFontMetricsF(font).height();
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        // The height is measured in a rectangle far taller than a page, so that only the width
        // limits the wrapping.
        const double height =
            QFontMetricsF(font).boundingRect(QRectF(0, 0, content_.width(), 10000), flags, ReportText(text)).height();
        // Two more lines are asked for than the heading takes, so that it does not stand alone at
        // the foot of a page.
        ensure(height + line * 2);
        y_ += line * 0.4;
        // Font and pen are set after ensure, because a page break in there draws the footer with a
        // font and pen of its own.
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(content_.left(), y_, content_.width(), height), flags, ReportText(text));
        y_ += height + 3;
    }

    void paragraph(const std::string& text, bool bold = false)
    {
        painter_.setFont(ReportFont(kBodyText, bold));
        // Only the height of these bounds is used, so the top can be 0 here; y_ may still change
        // in ensure.
        const QRectF bounds = painter_.boundingRect(QRectF(content_.left(), 0, content_.width(), 10000),
                                                    Qt::TextWordWrap | Qt::AlignLeft, ReportText(text));
        ensure(bounds.height());
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(content_.left(), y_, content_.width(), bounds.height()),
                          Qt::TextWordWrap | Qt::AlignLeft, ReportText(text));
        y_ += bounds.height() + 2;
    }

    // Turns the section into a table without a header, one row to a field with the caption on the
    // left. A section without fields draws nothing, not even its title, because table returns
    // early when there are no columns.
    void fields(const ReportSection& section)
    {
        ReportTable table;
        table.title = section.title;
        for (const ReportField& field : section.fields) {
            table.rows.push_back({field.caption, field.value});
            table.firstCellColours.emplace_back();
        }
        // The local variable hides the method of the same name, hence this->.
        this->table(table, {0.62, 0.38});
    }

    // Columns share the width by their widest text unless shares are given.
    void table(const ReportTable& table, std::vector<double> shares = {})
    {
        const QFont font = ReportFont(kBodyText), bold = ReportFont(kBodyText, true);
        const QFontMetricsF metrics(font);
        const double rowHeight = metrics.height() + 5;
        // The column count comes from the header and the first row. Later rows may be shorter, and
        // their missing cells are drawn empty; cells past the count are not drawn.
        const std::size_t columns = std::max(table.header.size(), table.rows.empty() ? 0 : table.rows[0].size());
        if (columns == 0)
            return;
        // Shares whose number does not match the columns are replaced by measured ones. No column
        // is taken as narrower than 12 points before padding.
        if (shares.size() != columns) {
            std::vector<double> widest(columns, 12.0);
            for (std::size_t c = 0; c < table.header.size(); ++c)
                widest[c] = std::max(widest[c], QFontMetricsF(bold).horizontalAdvance(ReportText(table.header[c])));
            for (const auto& row : table.rows)
                for (std::size_t c = 0; c < row.size() && c < columns; ++c)
                    widest[c] = std::max(widest[c], metrics.horizontalAdvance(ReportText(row[c])));
            double sum = 0;
            // Each width first gets 10 points of padding and is then added to the sum.
            for (double& width : widest)
                sum += width += 10;
            shares.clear();
            // A table that fits keeps its natural width and ends short of the right margin; a
            // wider one is shrunk in proportion to fill the width exactly. With 500 points to
            // fill, widths of 100 and 150 give shares of 0.2 and 0.3, while 600 and 400 give 0.6
            // and 0.4.
            for (const double width : widest)
                shares.push_back(sum > content_.width() ? width / sum : width / content_.width());
        }
        if (!table.title.empty())
            heading(table.title, kBodyText + 2);
        // A cell's text wraps at word breaks; the row is as high as its tallest cell.
        const auto drawRow = [&](const std::vector<std::string>& cells, const std::optional<Rgb>& firstColour,
                                 bool header) {
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            double height = rowHeight;
            for (std::size_t c = 0; c < columns && c < cells.size(); ++c) {
                // The 6 points are the 3 on either side by which the cell's text is inset below.
                // The two must agree, or the text wraps differently from what was measured.
                const QRectF bounds = QFontMetricsF(header ? bold : font)
                                          .boundingRect(QRectF(0, 0, shares[c] * content_.width() - 6, 10000), flags,
                                                        ReportText(cells[c]));
                height = std::max(height, bounds.height() + 5);
            }
            // Asked for row by row, so a long table breaks between rows and never inside one. The
            // header row is not repeated on the next page.
            ensure(height);
            double x = content_.left();
            for (std::size_t c = 0; c < columns; ++c) {
                const QRectF cell(x, y_, shares[c] * content_.width(), height);
                if (header)
                    painter_.fillRect(cell, QColor(230, 230, 230));
                else if (c == 0 && firstColour)
                    painter_.fillRect(cell, ReportColour(*firstColour));
                painter_.setPen(QPen(QColor(160, 160, 160), 0.5));
                painter_.drawRect(cell);
                // Pen and font are set anew for each cell, since the border has just changed the
                // pen and a page break may have changed both.
                painter_.setPen(!header && c == 0 && firstColour ? ReportTextOn(*firstColour) : QColor(Qt::black));
                painter_.setFont(header ? bold : font);
                painter_.drawText(cell.adjusted(3, 0, -3, 0), flags,
                                  c < cells.size() ? ReportText(cells[c]) : QString());
                x += cell.width();
            }
            y_ += height;
        };
        if (!table.header.empty())
            drawRow(table.header, std::nullopt, true);
        // The list of colours may be shorter than the rows; rows beyond its end get no fill.
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            drawRow(table.rows[r], r < table.firstCellColours.size() ? table.firstCellColours[r] : std::nullopt, false);
        y_ += 6;
    }

    // A plot is never split: it moves to the next page as a whole when the height left is too
    // small.
    void plot(const Plot& plot, double height)
    {
        ensure(height);
        PaintReportPlot(painter_, QRectF(content_.left(), y_, content_.width(), height), plot);
        y_ += height + 8;
    }

    void gridPage(const ReportGrid& grid)
    {
        // A page on which nothing has been drawn yet is used as it is, so no blank page comes
        // before a grid.
        if (y_ > content_.top())
            newPage();
        heading("Step " + std::to_string(grid.step) + ", Seam " + std::to_string(grid.seam));
        if (!grid.readable || grid.blocks.empty()) {
            paragraph(kStepUnreadable);
            return;
        }
        // The image, axes, arrow and scale bar are placed from this rectangle and not from y_, so
        // this part must begin at the top of a page.
        const QRectF image = ReportGridImageRect(grid, page_);
        drawGridImage(grid, image);
        drawAxes(grid, image);
        drawNorthArrow(image);
        // Puts the cursor back into the flow below the scale bar, so that the legend and the
        // paragraphs after it can run on and break pages as usual.
        y_ = drawScaleBar(grid, image) + 8;

        ReportTable legend;
        legend.header = {"CHAR", "Material", "Cells"};
        for (const ReportCodeCount& count : grid.counts) {
            legend.rows.push_back({std::string(1, count.code), count.material, std::to_string(count.cells)});
            legend.firstCellColours.push_back(count.colour);
        }
        table(legend, {0.12, 0.6, 0.28});
        std::string extent = "Mined cells: " + std::to_string(grid.minedCells);
        // The extent is told only when there is an extraction ratio; without one the text ends
        // after the count of mined cells.
        if (grid.extractionRatio)
            extent += "; mined extent: columns " + std::to_string(grid.extentFirstColumn) + " to " +
                      std::to_string(grid.extentLastColumn) + ", rows " + std::to_string(grid.extentFirstRow) + " to " +
                      std::to_string(grid.extentLastRow) + " (" + std::to_string(grid.extentCells) + " cells)";
        paragraph(extent);
        paragraph("Extraction ratio: " + ExtractionRatioText(grid.extractionRatio), true);
        paragraph("Cells mined since the step before: " +
                  (grid.minedThisStep ? std::to_string(*grid.minedThisStep) : std::string("-")));
    }

private:
    void drawGridImage(const ReportGrid& grid, const QRectF& target)
    {
        // The image reads the grid's bytes in place, one byte to a block, so blocks must hold
        // blockRows times blockColumns of them and must outlive the image. The row length is
        // passed because QImage otherwise expects rows padded to four bytes. The first row is
        // painted at the top, where drawAxes puts the highest Y.
        QImage image(reinterpret_cast<const uchar*>(grid.blocks.data()), grid.blockColumns, grid.blockRows,
                     grid.blockColumns, QImage::Format_Indexed8);
        // A block's byte is used directly as an index into this table, so all 256 values get an
        // entry, those from 128 up through the char with the same bits.
        QList<QRgb> colours(256);
        for (int code = 0; code < 256; ++code) {
            const Rgb rgb = CodeColour(static_cast<char>(code));
            colours[code] = qRgb(rgb.red, rgb.green, rgb.blue);
        }
        image.setColorTable(colours);
        // A viewer smooths an image it enlarges a little; a grid of few
        // blocks is stored enlarged by whole pixels so that its cells keep
        // sharp edges at any zoom.
        const int enlargement = std::clamp(600 / std::max(grid.blockColumns, grid.blockRows), 1, 16);
        if (enlargement > 1)
            image = image.scaled(grid.blockColumns * enlargement, grid.blockRows * enlargement, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
        // The last blocks may hold fewer cells: the source ends inside them.
        const QRectF source(0, 0, static_cast<double>(grid.columns) * enlargement / grid.factor,
                            static_cast<double>(grid.rows) * enlargement / grid.factor);
        painter_.drawImage(target, image, source);
        painter_.setPen(QPen(Qt::black, 0.6));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(target);
    }

    // Coordinates of the cell edges along both axes: origin plus cells
    // times the element width, X to the right and Y up.
    void drawAxes(const ReportGrid& grid, const QRectF& image)
    {
        painter_.setFont(ReportFont(7));
        const double line = QFontMetricsF(painter_.font()).height();
        const double width = grid.elementWidth;
        const double xLow = grid.originX, xHigh = grid.originX + grid.columns * width;
        const double yLow = grid.originY, yHigh = grid.originY + grid.rows * width;
        painter_.setPen(QPen(Qt::black, 0.5));
        // ReportTicks gives nothing for an empty range, so the division by it below is not reached
        // when the width is zero.
        for (const double x : ReportTicks(xLow, xHigh, 5)) {
            const double px = image.left() + (x - xLow) / (xHigh - xLow) * image.width();
            painter_.drawLine(QPointF(px, image.bottom()), QPointF(px, image.bottom() + 3));
            // Adding 0.0 turns a negative zero into a plain one, so that the label does not read
            // -0.
            painter_.drawText(QRectF(px - 40, image.bottom() + 3, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                              ReportText(FormatNumber("%.6g", x + 0.0)));
        }
        for (const double y : ReportTicks(yLow, yHigh, 5)) {
            // Painter coordinates grow downwards and the grid's Y upwards, so the position is
            // counted up from the bottom edge.
            const double py = image.bottom() - (y - yLow) / (yHigh - yLow) * image.height();
            painter_.drawLine(QPointF(image.left() - 3, py), QPointF(image.left(), py));
            painter_.drawText(QRectF(image.left() - kGridAxisWidth, py - line / 2, kGridAxisWidth - 5, line),
                              Qt::AlignRight | Qt::AlignVCenter, ReportText(FormatNumber("%.6g", y + 0.0)));
        }
        const QString unit = LengthUnitName(report_.unitSystem);
        painter_.drawText(QRectF(image.left(), image.bottom() + line + 4, image.width(), line), Qt::AlignHCenter,
                          QStringLiteral("X (%1)").arg(unit));
        // The turned Y title needs its own origin and rotation; restoring the painter keeps them
        // from the rest of the page.
        painter_.save();
        painter_.translate(image.left() - kGridAxisWidth + line / 2, image.center().y());
        painter_.rotate(-90);
        painter_.drawText(QRectF(-image.height() / 2, -line / 2, image.height(), line), Qt::AlignCenter,
                          QStringLiteral("Y (%1)").arg(unit));
        painter_.restore();
    }

    // North is up: the grid's Y axis points north.
    void drawNorthArrow(const QRectF& image)
    {
        // The arrow stands in the middle of the strip that ReportGridImageRect keeps free to the
        // right of the widest image.
        const QPointF tip(image.right() + kGridArrowWidth / 2, image.top() + 4);
        QPainterPath arrow;
        arrow.moveTo(tip);
        arrow.lineTo(tip + QPointF(7, 22));
        arrow.lineTo(tip + QPointF(0, 16));
        arrow.lineTo(tip + QPointF(-7, 22));
        arrow.closeSubpath();
        painter_.setPen(QPen(Qt::black, 0.6));
        painter_.setBrush(Qt::black);
        painter_.drawPath(arrow);
        // The brush has to be cleared again: the scale bar and the table cells are outlined with
        // drawRect, which would fill them black.
        painter_.setBrush(Qt::NoBrush);
        painter_.setFont(ReportFont(10, true));
        painter_.drawText(QRectF(tip.x() - 10, tip.y() + 24, 20, 14), Qt::AlignCenter, QStringLiteral("N"));
    }

    // Returns the bottom of the bar and its label.
    double drawScaleBar(const ReportGrid& grid, const QRectF& image)
    {
        painter_.setFont(ReportFont(7));
        const double line = QFontMetricsF(painter_.font()).height();
        const double span = grid.columns * grid.elementWidth;
        const double length = ScaleBarLength(span);
        // Leaves room for the X coordinates and the axis title, which drawAxes has put in the two
        // lines under the image.
        const double top = image.bottom() + 2 * line + 10;
        if (length <= 0)
            return top;
        // Uses the same scale as the image, so the bar can be measured against the grid.
        const double barWidth = length / span * image.width();
        const QRectF bar(image.left(), top, barWidth, 4);
        painter_.setPen(QPen(Qt::black, 0.5));
        // Only the left half is filled, so the bar also shows half its length.
        painter_.fillRect(QRectF(bar.left(), bar.top(), bar.width() / 2, bar.height()), Qt::black);
        painter_.drawRect(bar);
        painter_.drawText(
            QRectF(bar.right() + 4, top - line / 2 + 2, 120, line), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 %2").arg(ReportText(FormatNumber("%g", length)), LengthUnitName(report_.unitSystem)));
        return top + line;
    }

    void drawFooter()
    {
        painter_.setFont(ReportFont(7.5));
        painter_.setPen(QColor(80, 80, 80));
        // Placed by the page and not by y_, and it leaves y_ alone, so it can be drawn however
        // full the page is.
        const QRectF footer(kReportMargin, page_.height() - kReportMargin + 4, page_.width() - 2 * kReportMargin, 12);
        painter_.drawLine(QPointF(footer.left(), footer.top() - 3), QPointF(footer.right(), footer.top() - 3));
        painter_.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                          ReportText(report_.title.projectTitle + " - " + kReportTitle));
        painter_.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1").arg(pageNumber_));
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    // Held by reference like the device and the painter: all three must outlive this object.
    const ModelReport& report_;
    // The whole sheet in points; content_ is the part of it that the flow may fill.
    QSizeF page_;
    QRectF content_;
    // Top of the next thing to draw, in points from the top of the page.
    double y_ = 0;
    // Starts at 1 because beginning to paint opens the first page; newPage counts those after it.
    int pageNumber_ = 1;
};

}  // namespace

// gridPage draws by this same function, so a caller that passes the same page size gets the place
// where the image really lies. A grid without columns or rows gives an empty rectangle.
QRectF ReportGridImageRect(const ReportGrid& grid, const QSizeF& pagePoints)
{
    const double left = kReportMargin + kGridAxisWidth;
    const double width = pagePoints.width() - 2 * kReportMargin - kGridAxisWidth - kGridArrowWidth;
    const double height = (pagePoints.height() - 2 * kReportMargin) * kGridShare;
    if (grid.columns < 1 || grid.rows < 1)
        return {};
    // The tighter direction sets the cell size, which keeps the cells square. With 413 points of
    // width and 417 of height, a grid of 100 by 50 cells gets 4.13 points a cell and is 413 by
    // 206.5 in size.
    const double cell = std::min(width / grid.columns, height / grid.rows);
    return {left, kReportMargin + kGridHeadingHeight, cell * grid.columns, cell * grid.rows};
}

ReportPaintResult PaintModelReport(const ModelReport& report, QPagedPaintDevice& device,
                                   const ReportPageProgress& progress)
{
    // Without device margins its width and height cover the whole sheet, which PagePainter relies
    // on when it works out the page size.
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device))
        return ReportPaintResult::Failed;
    painter.setRenderHint(QPainter::Antialiasing);
    // The grids' codes keep their exact colours: no lossy image compression.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    PagePainter pages(device, painter, report);
    // Counts parts and not sheets: the front matter is one however many pages it fills, each grid
    // is one, and the extraction part is the last. Three grids make a total of 5.
    const int total = static_cast<int>(report.grids.size()) + 2;
    int done = 0;
    // Without a progress function nothing is counted and the drawing always goes on.
    const auto advance = [&] { return !progress || progress(++done, total); };

    const ReportTitleBlock& title = report.title;
    pages.heading(std::string(kReportTitle) + ": " + title.projectTitle, 16);
    // The title is left empty because the heading above already stands for it.
    pages.table({"",
                 {},
                 {{"Project title", title.projectTitle},
                  {"Input file", title.inputFileName},
                  {"Input file modified", title.fileModified.empty() ? "-" : title.fileModified},
                  {"Unit system", title.unitSystem},
                  {"Quarvex version", title.version},
                  {"Report date", title.date},
                  {"Steps reported", std::to_string(report.firstStep) + " to " + std::to_string(report.lastStep)}},
                 {}},
                {0.3, 0.7});
    pages.heading("Model Forms");
    for (const ReportSection& section : report.forms)
        pages.fields(section);
    pages.heading("Materials");
    pages.table(report.materials);
    for (const Plot& plot : report.materialPlots)
        pages.plot(plot, 250);
    // The wizard's plots depend on its results: without results neither they nor the heading
    // appear.
    if (!report.wizardResults.empty()) {
        pages.heading("Lamination Thickness and Calibration");
        for (const ReportSection& section : report.wizardResults)
            pages.fields(section);
        for (const Plot& plot : report.wizardPlots)
            pages.plot(plot, 250);
    }
    pages.heading("Check Model");
    for (const std::string& finding : report.findings)
        pages.paragraph(finding);
    if (!advance()) {
        // Ending the painter here closes the drawing on the device; the caller has to drop what
        // was drawn so far.
        painter.end();
        return ReportPaintResult::Cancelled;
    }

    for (const ReportGrid& grid : report.grids) {
        pages.gridPage(grid);
        if (!advance()) {
            painter.end();
            return ReportPaintResult::Cancelled;
        }
    }
    pages.newPage();
    pages.heading("Extraction");
    pages.paragraph(kMinedExtentDefinition);
    pages.table(report.extraction);
    // Without grids the plot is left out and the table stands alone.
    if (!report.grids.empty())
        pages.plot(report.extractionPlot, 230);
    pages.finishPage();
    // The answer is ignored: everything has been drawn, so there is nothing left to cancel.
    advance();
    return painter.end() ? ReportPaintResult::Painted : ReportPaintResult::Failed;
}

}  // namespace quarvex
