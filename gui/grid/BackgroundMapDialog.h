#pragma once
// View > Background Map...: the image to show over the grid's cells (a
// scanned plan to trace over), placed by its georeferencing or its world
// file, or by two control points clicked on the image and typed in model
// coordinates; and how opaque it is drawn. Remove Map shows none again.

#include "core/plan/BackgroundMap.h"
#include "gui/app/FormDialog.h"

#include <QImage>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace quarvex {

class BackgroundMapDialog : public FormDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Background Map";
    static constexpr const char* kImageFilter =
        "Images (*.png *.jpg *.jpeg *.tif *.tiff)|*.png;*.jpg;*.jpeg;*.tif;*.tiff|All Files (*.*)|*.*||";

    BackgroundMapDialog(Prompt& prompt, const BackgroundMapSettings& settings, std::function<std::string()> chooseImage,
                        QWidget* parent = nullptr);

    BackgroundMapSettings values() const { return settings_; }
    // Places the next control point's pixel, as a click on the image does
    // (the first point, then the second, then the first again).
    void pickPixel(double u, double v);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadImage(const std::string& path);
    void showImage();
    bool acceptValues();

    BackgroundMapSettings settings_;
    std::function<std::string()> chooseImage_;
    MapImage image_;
    QImage picture_;
    double pictureScale_ = 1;
    int nextPoint_ = 0;
    QLineEdit* pathField_ = nullptr;
    QLabel* placementLabel_ = nullptr;
    QLabel* imageLabel_ = nullptr;
    QCheckBox* controlPointsBox_ = nullptr;
    std::array<std::array<QLineEdit*, 4>, 2> pointFields_{};
    QSlider* opacitySlider_ = nullptr;
};

}  // namespace quarvex
