#pragma once
// A fixed-size decorative box: a cross-hatch on a plain background with one
// centred line of text, as the project and seam-geometry forms paint it.

#include <QColor>
#include <QWidget>

namespace quarvex {

struct HatchedPanelLook {
    QColor background;
    QColor hatch;
    QColor text;
};

class HatchedPanel : public QWidget {
    Q_OBJECT
public:
    HatchedPanel(const QString& text, const HatchedPanelLook& look, QSize size, QWidget* parent = nullptr);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    HatchedPanelLook look_;
};

}  // namespace quarvex
