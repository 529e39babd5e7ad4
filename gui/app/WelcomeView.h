#pragma once
// The one view of the main window: the background picture stretched over
// the whole client area and the welcome text near the bottom. Printing and
// print preview draw the same picture onto the page.

#include <QImage>
#include <QWidget>

class QPrinter;

namespace quarvex {

class Document;

class WelcomeView : public QWidget {
    Q_OBJECT
public:
    // background may be null: then only the welcome text is drawn.
    WelcomeView(const Document& document, QImage background, QWidget* parent = nullptr);

    // Draws the view into area: white, the picture stretched as if its
    // 500 x 300 pixels were the part from x = 50 of a 600 x 350 canvas,
    // then the text centred at half the width, its baseline at 5.5/6 of
    // the height.
    static void paint(QPainter& painter, const QRect& area, const QImage& background, const QString& welcome);

    // Prints the view on one page.
    void print(QPrinter& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString welcomeText() const;

    const Document& document_;
    QImage background_;
};

}  // namespace quarvex
