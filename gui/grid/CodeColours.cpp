/*
 * Builds the colour table of the codes and chooses a readable text colour for a background.
 */
#include "gui/grid/CodeColours.h"

#include "core/grid/GridDisplay.h"

namespace quarvex {

const QList<QRgb>& CodeColourTable()
{
    // Filled on the first call only; the reference stays valid from then on.
    static const QList<QRgb> table = [] {
        QList<QRgb> colours(256);
        for (int value = 0; value < 256; ++value) {
            const Rgb rgb = CodeColour(static_cast<char>(value));
            colours[value] = qRgb(rgb.red, rgb.green, rgb.blue);
        }
        return colours;
    }();
    return table;
}

QColor TextColourOn(QRgb background)
{
    // Perceived brightness (ITU-R BT.601 weights) on a 0..255 scale.
    const int brightness = (299 * qRed(background) + 587 * qGreen(background) + 114 * qBlue(background)) / 1000;
    // Pure blue comes to 29 and gets white text, pure red to 76 and gets black.
    return brightness < 70 ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace quarvex
