#include "gui/widgets/FlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace quarvex {

FlowLayout::FlowLayout(int maxRows, QWidget* parent) : QLayout(parent), maxRows_(std::max(maxRows, 1)) {}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

int FlowLayout::gap() const { return std::max(spacing(), 0); }

int FlowLayout::marginWidth() const { return contentsMargins().left() + contentsMargins().right(); }

int FlowLayout::narrowestWidth() const
{
    // Every row is a run of neighbouring items, so the narrowest width is
    // the width of one such run: the least run width that is enough.
    std::vector<int> widths;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            widths.push_back(item->sizeHint().expandedTo(item->minimumSize()).width());
    int best = 0;
    for (const int width : widths)
        best = std::max(best, width);
    std::vector<int> runs;
    for (std::size_t first = 0; first < widths.size(); ++first) {
        int run = -gap();
        for (std::size_t last = first; last < widths.size(); ++last) {
            run += gap() + widths[last];
            if (run >= best)
                runs.push_back(run);
        }
    }
    std::sort(runs.begin(), runs.end());
    for (const int run : runs)
        if (arrange({}, run + marginWidth(), false).rows <= maxRows_)
            return run + marginWidth();
    return best + marginWidth();
}

// The height is that of the rows at the width last given, not the most
// rows the narrowest width would take: a wide window would otherwise keep
// a second row blank under a band of one. Narrowed, the layout measures its
// new rows and asks for the height again (setGeometry).
QSize FlowLayout::minimumSize() const
{
    // Once laid out, the rows at the width last given; before, the rows at
    // the least width.
    const int width = narrowestWidth();
    return {width, height_ >= 0 ? height_ : arrange({}, width, false).height};
}

QSize FlowLayout::sizeHint() const
{
    // At its widest, one row.
    int width = -gap();
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            width += gap() + item->sizeHint().width();
    width = std::max(width, 0) + marginWidth();
    return {width, height_ >= 0 ? height_ : arrange({}, width, false).height};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int height = arrange(rect.topLeft(), rect.width(), true).height;
    if (height == height_)
        return;
    height_ = height;
    // The parent layouts ask again for the minimum once this layout pass is
    // over; asking from inside it would start the pass again.
    QMetaObject::invokeMethod(this, &FlowLayout::invalidate, Qt::QueuedConnection);
}

QWidget* StackingColumns(QWidget* parent, std::initializer_list<QLayout*> columns)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName("stackingColumns");
    auto* flow = new FlowLayout(static_cast<int>(columns.size()), holder);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QLayout* column : columns) {
        auto* widget = new QWidget(holder);
        column->setContentsMargins(0, 0, 0, 0);
        widget->setLayout(column);
        flow->addWidget(widget);
    }
    return holder;
}

FlowLayout::Arrangement FlowLayout::arrange(QPoint origin, int width, bool place) const
{
    const QMargins margins = contentsMargins();
    const int left = origin.x() + margins.left();
    const int right = origin.x() + width - margins.right();
    int x = left;
    int y = origin.y() + margins.top();
    int rowHeight = 0;
    int rows = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().boundedTo(item->maximumSize()).expandedTo(item->minimumSize());
        if (rows == 0) {
            rows = 1;
        } else if (x + size.width() > right) {
            x = left;
            y += rowHeight + gap();
            rowHeight = 0;
            ++rows;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap();
        rowHeight = std::max(rowHeight, size.height());
    }
    return {rows, y + rowHeight + margins.bottom() - origin.y()};
}

}  // namespace quarvex
