/*
 * Fills a table with one row per material and a last row for the open code, and turns clicks on
 * rows into codes. A string holding one character per row ties the table to the codes: the click
 * handler, the colouring and the counts look up a row's code in it, so it has to be rebuilt
 * together with the rows. Setting the materials leaves the cell counts blank until counts are next
 * shown. The digits of the total count feed the preferred width.
 */
#include "gui/grid/CodeLegend.h"

#include "core/materials/MaterialSummary.h"
#include "gui/grid/CodeColours.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdint>

namespace quarvex {
namespace {

enum LegendColumn { kCodeColumn, kMaterialColumn, kTypeColumn, kCellsColumn, kLegendColumns };

// The summary's columns the legend repeats.
constexpr int kSummaryCodeColumn = 1;
constexpr int kSummaryMaterialColumn = 2;
constexpr int kSummaryTypeColumn = 3;

QTableWidgetItem* NewItem(const QString& text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Enabled but neither selectable nor editable; an enabled item is enough for cellClicked to
    // arrive.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

CodeLegend::CodeLegend(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(kLegendColumns);
    setHorizontalHeaderLabels(
        {QStringLiteral("CHAR"), QStringLiteral("Material"), QStringLiteral("Model Type"), QStringLiteral("Cells")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // The '\0' that codeOfRow returns for a row without a code is dropped here, so codeChosen
    // never carries it.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (const char code = codeOfRow(row))
            emit codeChosen(code);
    });
}

void CodeLegend::setMaterials(const MaterialTable& materials)
{
    const std::vector<SummaryRow> rows = MaterialSummaryRows(materials);
    codes_.clear();
    // One row more than the materials, for the open code: three materials give rows 0 to 3, with
    // the open code in row 3.
    setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SummaryRow& summary = rows[r];
        const int row = static_cast<int>(r);
        // A material with an empty code still gets a row, shown as '?', so that codes_ stays in
        // step with the table.
        const char code = summary.cells[kSummaryCodeColumn].empty() ? '?' : summary.cells[kSummaryCodeColumn][0];
        codes_.push_back(code);
        setItem(row, kCodeColumn, NewItem(QString(QChar::fromLatin1(code))));
        setItem(row, kMaterialColumn, NewItem(QString::fromStdString(summary.cells[kSummaryMaterialColumn])));
        setItem(row, kTypeColumn, NewItem(QString::fromStdString(summary.cells[kSummaryTypeColumn])));
        setItem(row, kCellsColumn, NewItem(QString(), Qt::AlignRight | Qt::AlignVCenter));
    }
    // The open code names no material.
    const int open = static_cast<int>(rows.size());
    codes_.push_back('1');
    setItem(open, kCodeColumn, NewItem(QStringLiteral("1")));
    setItem(open, kMaterialColumn, NewItem(QString()));
    setItem(open, kTypeColumn, NewItem(QString()));
    setItem(open, kCellsColumn, NewItem(QString(), Qt::AlignRight | Qt::AlignVCenter));
    // Runs after the open row is filled, so that it is coloured too; item() would be null for a
    // row not yet filled.
    for (int row = 0; row < rowCount(); ++row) {
        const char code = codes_[static_cast<std::size_t>(row)];
        item(row, kCodeColumn)->setBackground(CodeQColor(code));
        item(row, kCodeColumn)->setForeground(TextColourOn(CodeRgb(code)));
    }
}

void CodeLegend::showCounts(const CodeCounts& counts)
{
    std::int64_t cells = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const std::int64_t count = counts.count(codes_[static_cast<std::size_t>(row)]);
        cells += count;
        item(row, kCellsColumn)->setText(QString::number(count));
    }
    // Only a change in the number of digits asks for a new layout: going from 950 to 990 cells
    // keeps the width, from 990 to 1000 does not.
    if (QString largest = QString::number(cells); largest.size() != largestCount_.size()) {
        largestCount_ = std::move(largest);
        updateGeometry();
    }
}

QSize CodeLegend::sizeHint() const
{
    // The text margins of a cell, as the view adds them to a text's width.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column) {
        // The wider of the column's contents and its header, so that neither is cut.
        int columnWidth = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
        if (column == kCellsColumn)
            columnWidth = std::max(columnWidth, fontMetrics().horizontalAdvance(largestCount_) + margins);
        width += columnWidth;
    }
    return {width, QTableWidget::sizeHint().height()};
}

char CodeLegend::codeOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(codes_.size()) ? codes_[static_cast<std::size_t>(row)] : '\0';
}

int CodeLegend::rowOfCode(char code) const
{
    // Position in codes_ equals row: with "AB1", '1' gives 2. If a code occurs twice, the first
    // row wins.
    const auto at = codes_.find(code);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace quarvex
