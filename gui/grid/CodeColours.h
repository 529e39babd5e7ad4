#pragma once
// Colours of the codes as the grid editor shows them, as one table with an
// entry per character value: a row of codes turns into colours by lookup,
// and the table serves as it is as the colour table of an 8-bit indexed
// image whose pixels are the codes themselves.

#include <QColor>
#include <QList>
#include <QRgb>

namespace quarvex {

// 256 entries, indexed by the code's unsigned character value.
const QList<QRgb>& CodeColourTable();

inline QRgb CodeRgb(char code) { return CodeColourTable()[static_cast<unsigned char>(code)]; }
inline QColor CodeQColor(char code) { return QColor::fromRgb(CodeRgb(code)); }

// Black on light colours, white on dark ones (the dark blue of the
// palette), so a code stays legible on its own colour.
QColor TextColourOn(QRgb background);

}  // namespace quarvex
