#pragma once
// The model report laid out on pages and drawn with Qt's painter onto any
// paged device (a PDF writer, a printer): vector text and tables, one image
// per grid. All lengths are in points from the page's top left corner.

#include "core/report/ModelReport.h"

#include <QRectF>
#include <QSizeF>

#include <functional>

class QPagedPaintDevice;

namespace quarvex {

inline constexpr double kReportMargin = 42.0;  // points, about 15 mm

// Called after each page with the pages drawn and the pages to draw;
// returning false cancels.
using ReportPageProgress = std::function<bool(int done, int total)>;

enum class ReportPaintResult { Painted, Cancelled, Failed };

// Draws the report onto the device from its first page (the device's page
// size is kept; its margins are set to none, the report keeps its own).
ReportPaintResult PaintModelReport(const ModelReport& report, QPagedPaintDevice& device,
                                   const ReportPageProgress& progress = {});

// Where the image of a grid lies on its page of the given size: square
// cells, as large as the page allows under the heading.
QRectF ReportGridImageRect(const ReportGrid& grid, const QSizeF& pagePoints);

}  // namespace quarvex
