#pragma once
// The body of a window that must fit small and scaled screens: the window's
// fields and groups in a scroll area that asks for their whole size (so that
// on a large screen the window opens showing everything, without scroll
// bars) and lets the window shrink to what the screen has room for, with
// scroll bars only then. The closing buttons stay outside it, always in view.
//
//   auto* content = new QVBoxLayout;
//   content->addWidget(group);
//   LayOutContentAndButtons(this, content, buttons.layout, ButtonRowDirection::Row);
//
// The window must be the widgets' parent already (its focus chain, and so
// the tab order, stays as it is when they move into the scroll area).

#include "gui/widgets/ButtonRow.h"

#include <QScrollArea>

class QBoxLayout;
class QLayout;

namespace quarvex {

class ContentScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Scrolls a widget of its own laid out by content (margins dropped: the
    // window's layout has them).
    explicit ContentScrollArea(QLayout* content, QWidget* parent);
    // Scrolls the given widget (a tab widget, say).
    explicit ContentScrollArea(QWidget* content, QWidget* parent);

    // The whole content, and the horizontal scroll bar while the content
    // is wider than the area.
    QSize sizeHint() const override;
    // The content's minimum where the screen has room for it, otherwise a
    // part of the screen: on a small screen the window can shrink to fit it
    // and scroll, on a large one the content never needs to.
    QSize minimumSizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool scrollsAcross() const;
    void keepFocusInView(QWidget* focused);

    bool scrolledAcross_ = false;
};

// Makes window's layout: content in a ContentScrollArea, then buttons below
// it (Row) or to its right (Column). Returns the window's layout.
QBoxLayout* LayOutContentAndButtons(QWidget* window, QLayout* content, QLayout* buttons,
                                    ButtonRowDirection direction = ButtonRowDirection::Row);
// The same with the area made beforehand: where the content's widgets have
// no parent yet, they join the window's tab order when the area is made,
// and so must come before buttons made later.
QBoxLayout* LayOutContentAndButtons(QWidget* window, ContentScrollArea* area, QLayout* buttons,
                                    ButtonRowDirection direction = ButtonRowDirection::Row);

}  // namespace quarvex
