#pragma once
// A push button whose caption wraps onto several lines at its blanks, for a
// tall button with a long caption; text() keeps the caption as one line.

#include <QPushButton>

namespace quarvex {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect wrappedTextRect() const;
};

}  // namespace quarvex
