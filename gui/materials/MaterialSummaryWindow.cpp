/*
 * Fills a read-only table once, in the constructor, from the material table it is given.
 * MaterialSummaryRows turns the materials into rows of text, and buildTable copies them into table
 * items, so later changes to the material table do not appear in an open window. Sizes are given
 * in twips and converted for the screen's resolution. Every way of closing ends with the same OK
 * result.
 */
#include "gui/materials/MaterialSummaryWindow.h"

#include "gui/widgets/ButtonRow.h"

#include "core/materials/MaterialSummary.h"
#include "gui/app/FormResults.h"
#include "gui/app/Resources.h"
#include "gui/widgets/ScreenFit.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <numeric>

namespace quarvex {
namespace {

// Columns from this index on hold the parameters and get the fixed-pitch font; column 3, just
// before them, takes the type's colour.
constexpr int kFirstParameterColumn = 4;

QColor ToQColor(const Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace

MaterialSummaryWindow::MaterialSummaryWindow(const MaterialTable& materials, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Summary of Defined Material Models"));
    setWindowIcon(ApplicationIcon());

    table_ = new QTableWidget(this);
    buildTable(materials);

    const ButtonRow buttons = MakeButtonRow(this, {"OK"});
    connect(buttons[0], &QPushButton::clicked, this, [this] { done(kFormOk); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons.layout);

    // Wide enough for every column without a horizontal scroll bar.
    const int columnsWidth =
        std::accumulate(kSummaryColumns.begin(), kSummaryColumns.end(), 0,
                        [this](int sum, const SummaryColumn& c) { return sum + twipsToPixels(c.widthTwips); });
    // Besides the columns, the width covers a vertical scroll bar, the table's frame on both sides
    // and the layout's margins. The height of 6000 twips is 400 pixels at 96 dpi.
    resize(columnsWidth + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth() +
               layout->contentsMargins().left() + layout->contentsMargins().right(),
           twipsToPixels(6000));
    FitToScreen(this);
}

// Escape and the title bar's close button both arrive here, so they give the same result as the OK
// button.
void MaterialSummaryWindow::reject() { done(kFormOk); }

// Adding 720, half of 1440, rounds to the nearest pixel: at 96 dpi, 1000 twips are 66.67 pixels
// and give 67, where plain division would give 66. This holds for lengths that are not negative.
int MaterialSummaryWindow::twipsToPixels(int twips) const
{
    // A twip is 1/1440 inch.
    return (twips * logicalDpiX() + 720) / 1440;
}

void MaterialSummaryWindow::buildTable(const MaterialTable& materials)
{
    const std::vector<SummaryRow> rows = MaterialSummaryRows(materials);

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->verticalHeader()->hide();
    // The counts must be set before the headers and items, which need existing columns and cells
    // to go into.
    table_->setColumnCount(static_cast<int>(kSummaryColumns.size()));
    table_->setRowCount(static_cast<int>(rows.size()));

    QStringList headers;
    for (std::size_t column = 0; column < kSummaryColumns.size(); ++column) {
        headers << QString::fromLatin1(kSummaryColumns[column].header);
        table_->setColumnWidth(static_cast<int>(column), twipsToPixels(kSummaryColumns[column].widthTwips));
    }
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->verticalHeader()->setDefaultSectionSize(twipsToPixels(kSummaryRowHeightTwips));

    // The parameters are printed right-aligned in twelve characters; a
    // fixed-pitch font keeps those columns lined up.
    const QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SummaryRow& row = rows[static_cast<std::size_t>(r)];
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row.cells[column]));
            item->setTextAlignment(Qt::AlignCenter);
            // Enabled alone keeps the normal text colour while leaving the cell neither selectable
            // nor editable.
            item->setFlags(Qt::ItemIsEnabled);
            if (static_cast<int>(column) >= kFirstParameterColumn)
                item->setFont(fixedFont);
            // The table takes ownership of the item, so nothing here deletes it.
            table_->setItem(r, static_cast<int>(column), item);
        }
        // Reads back the item set in the loop above, so a row with a type colour must have at
        // least four cells.
        if (row.typeColour)
            table_->item(r, 3)->setBackground(ToQColor(*row.typeColour));
    }
}

}  // namespace quarvex
