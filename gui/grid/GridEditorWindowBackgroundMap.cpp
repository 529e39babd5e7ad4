// View > Background Map... as the window runs it: the dialog, reading the
// image and laying it over the seam on show.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/BackgroundMapDialog.h"
#include "gui/grid/CodeGridView.h"

namespace quarvex {

void GridEditorWindow::chooseBackgroundMap()
{
    // The conditional turns the lambda into the service's std::function type, so the dialog gets
    // one callable either way.
    const auto chooseImage = services_.chooseMapImage ? services_.chooseMapImage : [this] {
        return QtFileDialogs(this).chooseFileToOpen(BackgroundMapDialog::kImageFilter, ".png");
    };
    BackgroundMapDialog dialog(prompt(), backgroundMapSettings_, chooseImage, this);
    if (runDialog(dialog) != kFormOk)
        return;
    setBackgroundMap(dialog.values());
}

// The settings are kept even when the image cannot be read or placed, so backgroundMap() still
// returns them. Image and placement are cleared first, so a failed read leaves nothing of the
// previous map.
void GridEditorWindow::setBackgroundMap(const BackgroundMapSettings& settings)
{
    backgroundMapSettings_ = settings;
    backgroundMapImage_ = QImage();
    backgroundMapPlacement_.reset();
    if (!settings.imagePath.empty()) {
        WaitCursor wait;
        auto [read, image] = ReadMapImage(settings.imagePath);
        backgroundMapPlacement_ = read == MapImageRead::Read ? PlacementOf(image, settings) : std::nullopt;
        // A QImage built on outside memory does not own it, and the pixel buffer ends with this
        // block; copy() gives the member its own pixels.
        if (backgroundMapPlacement_)
            backgroundMapImage_ = QImage(reinterpret_cast<const uchar*>(image.argb.data()), image.width, image.height,
                                         QImage::Format_ARGB32)
                                      .copy();
    }
    applyBackgroundMap();
}

// The transform is worked out for the current seam only, so it must be laid again when the seam
// changes. Without a session the grid's map is cleared, but the stored image and placement stay
// for a later call.
void GridEditorWindow::applyBackgroundMap()
{
    if (!session_ || !backgroundMapPlacement_ || backgroundMapImage_.isNull()) {
        grid_->setBackgroundMap({}, {}, 0);
        return;
    }
    const MapCellTransform cells = MapToGridCells(*backgroundMapPlacement_, session_->model(), session_->currentSeam());
    grid_->setBackgroundMap(backgroundMapImage_,
                            QTransform(cells.m11, cells.m12, cells.m21, cells.m22, cells.dx, cells.dy),
                            backgroundMapSettings_.opacity);
}

}  // namespace quarvex
