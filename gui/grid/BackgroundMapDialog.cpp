/*
 * Lets the user choose a map image, place it and set its opacity, working on a copy of the
 * caller's settings. Loading an image keeps its pixels and placement and shows a scaled picture;
 * clicks on that picture are turned back into image pixels and fill the two control points in
 * turn. OK reads the fields into the settings and closes only if they pass the checks. Remove Map
 * also ends as OK but with an empty image path, so the path tells the two apart.
 */
#include "gui/grid/BackgroundMapDialog.h"

#include "core/model/NumberText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace quarvex {
namespace {

constexpr int kMapPictureSide = 320;

// Ten significant digits: a third shows as 0.3333333333. OK reads the fields back, so further
// digits are lost.
QString MapNumberText(double value) { return QString::fromStdString(FormatNumber("%.10g", value)); }

}  // namespace

BackgroundMapDialog::BackgroundMapDialog(Prompt& prompt, const BackgroundMapSettings& settings,
                                         std::function<std::string()> chooseImage, QWidget* parent)
    : FormDialog(prompt, parent), settings_(settings), chooseImage_(std::move(chooseImage))
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setObjectName("backgroundMapDialog");
    auto* layout = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Image"), this));
    pathField_ = new QLineEdit(this);
    pathField_->setObjectName("mapPathField");
    pathField_->setReadOnly(true);
    fileRow->addWidget(pathField_, 1);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setObjectName("browseMapButton");
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty path, or having no chooser at all, leaves the current image as it is.
        const std::string path = chooseImage_ ? chooseImage_() : std::string();
        if (!path.empty())
            loadImage(path);
    });

    placementLabel_ = new QLabel(this);
    placementLabel_->setObjectName("placementLabel");
    placementLabel_->setWordWrap(true);
    layout->addWidget(placementLabel_);

    imageLabel_ = new QLabel(this);
    imageLabel_->setObjectName("mapImageLabel");
    imageLabel_->setMinimumSize(kMapPictureSide, kMapPictureSide);
    // The picture starts at the label's top left corner, so a click's position in the label is
    // also its position in the picture. eventFilter() relies on this.
    imageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imageLabel_->installEventFilter(this);
    layout->addWidget(imageLabel_);

    controlPointsBox_ = new QCheckBox(
        QStringLiteral("Place by two control points (click a point on the image, then type its model X and Y)"), this);
    controlPointsBox_->setObjectName("controlPointsBox");
    layout->addWidget(controlPointsBox_);
    auto* points = new QGridLayout;
    const char* headings[] = {"Pixel X", "Pixel Y", "Model X", "Model Y"};
    for (int column = 0; column < 4; ++column)
        points->addWidget(new QLabel(QString::fromLatin1(headings[column]), this), 0, column + 1);
    for (int point = 0; point < 2; ++point) {
        points->addWidget(new QLabel(QStringLiteral("Point %1").arg(point + 1), this), point + 1, 0);
        const ControlPoint& given = settings_.controlPoints[static_cast<std::size_t>(point)];
        // The order pixel X, pixel Y, model X, model Y is shared with the headings above,
        // pickPixel() and acceptValues(); change it in all of them together.
        const double values[4] = {given.u, given.v, given.x, given.y};
        for (int column = 0; column < 4; ++column) {
            auto* field = new QLineEdit(MapNumberText(values[column]), this);
            field->setObjectName(QStringLiteral("point%1Field%2").arg(point + 1).arg(column + 1));
            pointFields_[static_cast<std::size_t>(point)][static_cast<std::size_t>(column)] = field;
            points->addWidget(field, point + 1, column + 1);
        }
    }
    layout->addLayout(points);

    auto* opacityRow = new QHBoxLayout;
    opacityRow->addWidget(new QLabel(QStringLiteral("Opacity"), this));
    opacitySlider_ = new QSlider(Qt::Horizontal, this);
    opacitySlider_->setObjectName("opacitySlider");
    opacitySlider_->setRange(0, 100);
    // Adding 0.5 rounds to the nearest step. In doubles 0.29 * 100 falls just short of 29, and the
    // cast alone would cut it to 28.
    opacitySlider_->setValue(static_cast<int>(settings_.opacity * 100 + 0.5));
    opacityRow->addWidget(opacitySlider_, 1);
    layout->addLayout(opacityRow);

    // The buttons are reached by their place in this list, so its order must match the names and
    // handlers below.
    const ButtonRow buttons =
        MakeButtonRow(this, {QStringLiteral("OK"), QStringLiteral("Remove Map"), QStringLiteral("Cancel")});
    buttons[0]->setObjectName("okButton");
    buttons[1]->setObjectName("removeMapButton");
    buttons[2]->setObjectName("cancelButton");
    layout->addLayout(buttons.layout);
    connect(buttons[0], &QPushButton::clicked, this, [this] {
        if (acceptValues())
            endWith(kFormOk);
    });
    connect(buttons[1], &QPushButton::clicked, this, [this] {
        // The empty path stands for no map, so the fields are neither checked nor read.
        settings_.imagePath.clear();
        endWith(kFormOk);
    });
    connect(buttons[2], &QPushButton::clicked, this, [this] { endWith(kFormCancel); });

    // Comes after all the widgets are made, because loadImage() writes to several of them. The
    // saved choice is set before loading, since an image without a placement must be able to tick
    // the box afterwards.
    controlPointsBox_->setChecked(settings_.useControlPoints);
    if (!settings_.imagePath.empty())
        loadImage(settings_.imagePath);
    else
        placementLabel_->setText(QStringLiteral("Choose an image (PNG, JPEG or TIFF)."));
}

// A failed read is reported and returns before anything changes, so a previously loaded image
// stays in use with its path and picture.
void BackgroundMapDialog::loadImage(const std::string& path)
{
    auto [read, image] = ReadMapImage(path);
    if (read != MapImageRead::Read) {
        prompt().inform(MapImageReadMessage(read, path), kCaption, PromptIcon::Warning);
        return;
    }
    image_ = std::move(image);
    settings_.imagePath = path;
    pathField_->setText(QString::fromStdString(path));
    if (image_.placement) {
        placementLabel_->setText(QStringLiteral("The image is placed by its georeferencing (or its world file)."));
    } else {
        placementLabel_->setText(QStringLiteral("The image has no georeferencing: place it by two control points."));
        // Control points are the only way left to place such an image. One with a placement leaves
        // the box alone, so a saved choice of control points survives loading.
        controlPointsBox_->setChecked(true);
    }
    showImage();
}

void BackgroundMapDialog::showImage()
{
    // Wraps the pixels of image_ without copying them, so they must stay in place while this image
    // is used. Rows of 32-bit pixels meet the 4-byte alignment that QImage expects here.
    const QImage full(reinterpret_cast<const uchar*>(image_.argb.data()), image_.width, image_.height,
                      QImage::Format_ARGB32);
    picture_ = full.scaled(kMapPictureSide, kMapPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Picture pixels per image pixel: an image of 1280 by 960 is shown as 320 by 240, which gives
    // 0.25. One factor serves both directions because the aspect ratio is kept. An image without
    // width gets 1, which avoids dividing by zero.
    pictureScale_ = image_.width > 0 ? static_cast<double>(picture_.width()) / image_.width : 1;
    imageLabel_->setPixmap(QPixmap::fromImage(picture_));
}

void BackgroundMapDialog::pickPixel(double u, double v)
{
    const auto point = static_cast<std::size_t>(nextPoint_);
    pointFields_[point][0]->setText(MapNumberText(u));
    pointFields_[point][1]->setText(MapNumberText(v));
    controlPointsBox_->setChecked(true);
    // The pixel is known now, so typing goes on at Model X, where the selected old value is
    // replaced by the first key.
    pointFields_[point][2]->setFocus();
    pointFields_[point][2]->selectAll();
    nextPoint_ = 1 - nextPoint_;
}

bool BackgroundMapDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imageLabel_ && event->type() == QEvent::MouseButtonPress && !picture_.isNull()) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        // The label can be larger than the picture; a press beside the picture picks nothing and
        // goes on to the base class.
        if (at.x() < picture_.width() && at.y() < picture_.height()) {
            // Dividing undoes the scaling: at 0.25 a click at 80, 60 is image pixel 320, 240.
            pickPixel(at.x() / pictureScale_, at.y() / pictureScale_);
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

// Copies the fields into settings_ and returns whether the dialog may close. The first failed
// check shows its message and stops; values copied by then stay in settings_ until the next OK
// overwrites them.
bool BackgroundMapDialog::acceptValues()
{
    if (settings_.imagePath.empty()) {
        prompt().inform("Choose an image first, or Remove Map to show none.", kCaption, PromptIcon::Warning);
        return false;
    }
    settings_.opacity = opacitySlider_->value() / 100.0;
    settings_.useControlPoints = controlPointsBox_->isChecked();
    for (std::size_t point = 0; point < 2; ++point) {
        double values[4];
        for (std::size_t column = 0; column < 4; ++column) {
            const auto value = StrictReal(pointFields_[point][column]->text().toStdString());
            if (!value && settings_.useControlPoints) {
                prompt().inform("Please enter a number.", kCaption, PromptIcon::Warning);
                pointFields_[point][column]->setFocus();
                return false;
            }
            // Reached with an unreadable field only when control points are off; it then counts as
            // 0 instead of blocking OK. Readable fields are kept even though they are not used for
            // placing.
            values[column] = value.value_or(0);
        }
        settings_.controlPoints[point] = {values[0], values[1], values[2], values[3]};
    }
    // Asks only whether the points yield a placement; the result is dropped, as the settings carry
    // the points themselves.
    if (settings_.useControlPoints &&
        !PlacementFromControlPoints(settings_.controlPoints[0], settings_.controlPoints[1])) {
        prompt().inform("The two control points must be two different pixels at two different places.", kCaption,
                        PromptIcon::Warning);
        return false;
    }
    // With the box unticked, the image's own placement is the only one there is.
    if (!settings_.useControlPoints && !image_.placement) {
        prompt().inform("The image has no georeferencing: place it by two control points.", kCaption,
                        PromptIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace quarvex
