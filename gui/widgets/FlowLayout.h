#pragma once
// Lays its widgets out left to right, in the order added, and starts a new
// row where the next one would not fit: a band of groups that wraps on a
// narrow window instead of pushing the window past the screen. Each widget
// keeps its preferred size; rows are as tall as their tallest widget, which
// sit at the row's top.
//
// It wraps onto at most maxRows rows: its least width is the narrowest at
// which the widgets fit in that many (a narrower window scrolls the band,
// see ContentScrollArea.h). Its least height is that of its rows at the
// width it was last given, so that the window makes room for a second row
// when it is narrowed (a window does not honour a height-for-width layout
// itself), and gives it back when widened.

#include <QLayout>
#include <QList>

#include <initializer_list>

namespace quarvex {

class FlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(int maxRows, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Arrangement {
        int rows = 0;
        int height = 0;  // margins included
    };
    // Places the items in a row width wide from origin (only measures when
    // place is false).
    Arrangement arrange(QPoint origin, int width, bool place) const;
    int gap() const;
    int marginWidth() const;
    // The narrowest width (margins included) at which the items take at
    // most maxRows_ rows.
    int narrowestWidth() const;

    QList<QLayoutItem*> items_;
    const int maxRows_;
    int height_ = -1;  // the height its rows took at the width last given
};

// A form's columns of groups side by side where the window is wide enough,
// and one below the other where it is not (a small or scaled screen): no
// column is hidden behind a sideways scroll. Each column becomes a widget
// under parent; the returned widget holds them.
QWidget* StackingColumns(QWidget* parent, std::initializer_list<QLayout*> columns);

}  // namespace quarvex
