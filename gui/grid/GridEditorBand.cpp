// The grid editor's window: the top band of four groups above the grid.
// The band's groups keep their size and wrap onto another row when the
// window is narrow; only the grid grows and shrinks with the window.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridDisplay.h"
#include "gui/app/Resources.h"
#include "gui/grid/CodeGridView.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/FlowLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quarvex {
namespace {

// The band wraps onto at most this many rows, so that on a small screen the
// grid keeps most of the window.
constexpr int kBandRows = 2;

// A field wide enough for the given text.
QLineEdit* NewField(QWidget* parent, const char* name, const QString& widest, bool readOnly)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(widest) + 14);
    if (readOnly) {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
    }
    return field;
}

StepSpinner* NewSpinner(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spinner = new StepSpinner(minimum, maximum, parent);
    spinner->setObjectName(name);
    spinner->setFixedWidth(56);
    return spinner;
}

QGroupBox* NewGroup(QWidget* parent, const char* title)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return group;
}

QLabel* NewLabel(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

void GridEditorWindow::buildWindow()
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    buildMenus(menuBar);

    // On a narrow window the groups wrap onto a second row rather than
    // pushing the window past the screen; narrower still, the band scrolls
    // sideways and the grid keeps the rest of the height.
    auto* band = new FlowLayout(kBandRows);
    for (QWidget* group : {buildStatusGroup(), buildSelectionGroup(), buildActionGroup(), buildSeamStepGroup()})
        band->addWidget(group);
    auto* bandArea = new ContentScrollArea(band, this);
    bandArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(bandArea);
    layout->addWidget(buildToolStrip());

    // The grid, with the docks of the views beside it.
    // A main window makes itself a window of its own whatever its flags;
    // here it is a plain child, shown with the editor.
    auto* viewArea = new QMainWindow(this);
    viewArea->setWindowFlags(Qt::Widget);
    viewArea->setObjectName("viewArea");
    grid_ = new CodeGridView(viewArea);
    grid_->setObjectName("grid");
    viewArea->setCentralWidget(grid_);
    buildDocks(viewArea);
    layout->addWidget(viewArea, 1);
    viewArea->show();
    buildContextMenu();

    setTabOrder(stepField_, seamField_);
    setTabOrder(seamField_, setField_);
    setTabOrder(setField_, findField_);
    setTabOrder(findField_, replaceField_);
    setTabOrder(replaceField_, grid_);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.8);
}

QWidget* GridEditorWindow::buildStatusGroup()
{
    QGroupBox* group = NewGroup(this, "Status");
    auto* fields = new QGridLayout(group);
    modifiedField_ = NewField(group, "modifiedField", "Yes", true);
    rowsField_ = NewField(group, "rowsField", "0000", true);
    columnsField_ = NewField(group, "columnsField", "0000", true);
    zoomField_ = NewField(group, "zoomField", "100 Percent", true);
    fields->addWidget(NewLabel(group, "Modified:"), 0, 0);
    fields->addWidget(modifiedField_, 0, 1);
    fields->addWidget(NewLabel(group, "Rows:"), 1, 0);
    fields->addWidget(rowsField_, 1, 1);
    fields->addWidget(NewLabel(group, "Cols:"), 2, 0);
    fields->addWidget(columnsField_, 2, 1);
    fields->addWidget(NewLabel(group, "Zoom:"), 3, 0);
    fields->addWidget(zoomField_, 3, 1);
    return group;
}

QWidget* GridEditorWindow::buildSelectionGroup()
{
    QGroupBox* group = NewGroup(this, "Selection");
    auto* fields = new QGridLayout(group);
    const QString widest = QStringLiteral("Col: 0000");
    fromColumnField_ = NewField(group, "fromColumnField", widest, true);
    fromRowField_ = NewField(group, "fromRowField", widest, true);
    toColumnField_ = NewField(group, "toColumnField", widest, true);
    toRowField_ = NewField(group, "toRowField", widest, true);
    cellColumnField_ = NewField(group, "cellColumnField", widest, true);
    cellRowField_ = NewField(group, "cellRowField", widest, true);
    zoomSpinner_ = NewSpinner(group, "zoomSpinner", kMinZoom, kMaxZoom);
    zoomSpinner_->setFixedWidth(2 * fromColumnField_->width());
    fields->addWidget(NewLabel(group, "From:"), 0, 0);
    fields->addWidget(fromColumnField_, 0, 1);
    fields->addWidget(fromRowField_, 0, 2);
    fields->addWidget(NewLabel(group, "To:"), 1, 0);
    fields->addWidget(toColumnField_, 1, 1);
    fields->addWidget(toRowField_, 1, 2);
    fields->addWidget(NewLabel(group, "Cell:"), 2, 0);
    fields->addWidget(cellColumnField_, 2, 1);
    fields->addWidget(cellRowField_, 2, 2);
    fields->addWidget(NewLabel(group, "Zoom"), 3, 0);
    fields->addWidget(zoomSpinner_, 3, 1, 1, 2);
    return group;
}

QWidget* GridEditorWindow::buildActionGroup()
{
    QGroupBox* group = NewGroup(this, "Action");
    auto* fields = new QGridLayout(group);
    yieldZoneButton_ = new QPushButton(QStringLiteral("Apply Yield Zone"), group);
    summaryButton_ = new QPushButton(QStringLiteral("Material Summary"), group);
    findReplaceButton_ = new QPushButton(QString::fromLatin1(kFindReplaceCaption), group);
    yieldZoneButton_->setObjectName("yieldZoneButton");
    summaryButton_->setObjectName("summaryButton");
    findReplaceButton_->setObjectName("findReplaceButton");
    for (QPushButton* button : {yieldZoneButton_, summaryButton_, findReplaceButton_})
        button->setAutoDefault(false);
    findField_ = NewField(group, "findField", "WW", false);
    replaceField_ = NewField(group, "replaceField", "WW", false);
    fields->addWidget(yieldZoneButton_, 0, 0);
    fields->addWidget(summaryButton_, 1, 0);
    // The two code fields sit below the long find-and-replace caption, the
    // find field first: beside it the group was too wide for two rows of
    // the band on a small screen (1024 x 768 at 150 %).
    fields->addWidget(findReplaceButton_, 2, 0, 1, 3);
    auto* codes = new QHBoxLayout;
    codes->addStretch(1);
    codes->addWidget(findField_);
    codes->addStretch(1);
    codes->addWidget(replaceField_);
    codes->addStretch(1);
    fields->addLayout(codes, 3, 0, 1, 3);
    return group;
}

QWidget* GridEditorWindow::buildSeamStepGroup()
{
    QGroupBox* group = NewGroup(this, "Seam / Step");
    auto* fields = new QGridLayout(group);
    stepField_ = NewField(group, "stepField", "000", false);
    seamField_ = NewField(group, "seamField", "000", false);
    setField_ = NewField(group, "setField", "000", false);
    stepSpinner_ = NewSpinner(group, "stepSpinner", 1, 1);
    seamSpinner_ = NewSpinner(group, "seamSpinner", 1, 1);
    setSpinner_ = NewSpinner(group, "setSpinner", 1, 1);
    progressBar_ = new QProgressBar(group);
    progressBar_->setObjectName("progressBar");
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    fields->addWidget(NewLabel(group, "Current Step Number:"), 0, 0);
    fields->addWidget(stepField_, 0, 1);
    fields->addWidget(stepSpinner_, 0, 2);
    fields->addWidget(NewLabel(group, "Current Seam Number:"), 1, 0);
    fields->addWidget(seamField_, 1, 1);
    fields->addWidget(seamSpinner_, 1, 2);
    fields->addWidget(NewLabel(group, "Current Set Number:"), 2, 0);
    fields->addWidget(setField_, 2, 1);
    fields->addWidget(setSpinner_, 2, 2);
    fields->addWidget(progressBar_, 3, 0, 1, 3);
    return group;
}

}  // namespace quarvex
