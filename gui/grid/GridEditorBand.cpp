// The grid editor's window, laid out so that the grid is the largest thing
// on it also on a laptop screen: a compact Seam / Step group on top (always
// in view), the band of the other groups under it, which wraps onto
// another row on a narrow window and folds away on a low screen ("Band
// Details" of the View menu), the tool strip, the grid with its docks, and
// a status line with the modified mark, the zoom and the cell under the
// mouse. Only the grid grows and shrinks with the window.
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
#include <QAction>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

// The band wraps onto at most this many rows, so that on a small screen the
// grid keeps most of the window.
constexpr int kBandRows = 2;
// Below this screen height (logical pixels) the band's details start
// folded away: at 1024 x 768, at any scale, they would take about half of
// the grid's height.
constexpr int kBandDetailsScreenHeight = 1000;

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

    // The seam and step are always in view; the details fold away.
    auto* top = new QHBoxLayout;
    top->addWidget(buildSeamStepGroup());
    auto* detailsButton = new QToolButton(this);
    detailsButton->setObjectName("bandDetailsButton");
    detailsButton->setDefaultAction(actions_.bandDetails);
    top->addWidget(detailsButton, 0, Qt::AlignBottom);
    top->addStretch(1);
    layout->addLayout(top);

    // On a narrow window the groups wrap onto a second row rather than
    // pushing the window past the screen; narrower still, the band scrolls
    // sideways and the grid keeps the rest of the height.
    auto* band = new FlowLayout(kBandRows);
    for (QWidget* group : {buildStatusGroup(), buildSelectionGroup(), buildActionGroup()})
        band->addWidget(group);
    auto* bandArea = new ContentScrollArea(band, this);
    bandArea->setObjectName("bandDetails");
    bandArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(bandArea);
    layout->addWidget(buildToolStrip());
    const QScreen* screen = QGuiApplication::primaryScreen();
    actions_.bandDetails->setChecked(!screen || screen->availableGeometry().height() >= kBandDetailsScreenHeight);
    bandArea->setVisible(actions_.bandDetails->isChecked());
    connect(actions_.bandDetails, &QAction::toggled, bandArea, &QWidget::setVisible);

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
    layout->addWidget(buildStatusLine());
    buildContextMenu();

    // The Tab chain runs as the band did before the seam and step moved on
    // top: the action buttons, then the step, seam and set, the codes to
    // find and replace, and the grid.
    setTabOrder(yieldZoneButton_, summaryButton_);
    setTabOrder(summaryButton_, findReplaceButton_);
    setTabOrder(findReplaceButton_, stepField_);
    setTabOrder(stepField_, seamField_);
    setTabOrder(seamField_, setField_);
    setTabOrder(setField_, findField_);
    setTabOrder(findField_, replaceField_);
    setTabOrder(replaceField_, grid_);

    if (screen)
        resize(screen->availableGeometry().size() * 0.8);
}

QWidget* GridEditorWindow::buildStatusGroup()
{
    QGroupBox* group = NewGroup(this, "Status");
    auto* fields = new QGridLayout(group);
    rowsField_ = NewField(group, "rowsField", "0000", true);
    columnsField_ = NewField(group, "columnsField", "0000", true);
    fields->addWidget(NewLabel(group, "Rows:"), 0, 0);
    fields->addWidget(rowsField_, 0, 1);
    fields->addWidget(NewLabel(group, "Cols:"), 1, 0);
    fields->addWidget(columnsField_, 1, 1);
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
    zoomSpinner_ = NewSpinner(group, "zoomSpinner", kMinZoom, kMaxZoom);
    zoomSpinner_->setFixedWidth(2 * fromColumnField_->width());
    fields->addWidget(NewLabel(group, "From:"), 0, 0);
    fields->addWidget(fromColumnField_, 0, 1);
    fields->addWidget(fromRowField_, 0, 2);
    fields->addWidget(NewLabel(group, "To:"), 1, 0);
    fields->addWidget(toColumnField_, 1, 1);
    fields->addWidget(toRowField_, 1, 2);
    fields->addWidget(NewLabel(group, "Zoom"), 2, 0);
    fields->addWidget(zoomSpinner_, 2, 1, 1, 2);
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
    // Two rows: step and seam side by side, then the set and the progress.
    fields->setVerticalSpacing(2);
    fields->addWidget(NewLabel(group, "Current Step Number:"), 0, 0);
    fields->addWidget(stepField_, 0, 1);
    fields->addWidget(stepSpinner_, 0, 2);
    fields->addWidget(NewLabel(group, "Current Seam Number:"), 0, 4);
    fields->addWidget(seamField_, 0, 5);
    fields->addWidget(seamSpinner_, 0, 6);
    fields->addWidget(NewLabel(group, "Current Set Number:"), 1, 0);
    fields->addWidget(setField_, 1, 1);
    fields->addWidget(setSpinner_, 1, 2);
    fields->addWidget(progressBar_, 1, 4, 1, 3);
    fields->setColumnMinimumWidth(3, 8);
    return group;
}

// The fields a user glances at while painting, under the grid.
QWidget* GridEditorWindow::buildStatusLine()
{
    auto* line = new QWidget(this);
    line->setObjectName("statusLine");
    auto* fields = new QHBoxLayout(line);
    fields->setContentsMargins(0, 0, 0, 0);
    modifiedField_ = NewField(line, "modifiedField", "Yes", true);
    zoomField_ = NewField(line, "zoomField", "100 Percent", true);
    const QString widest = QStringLiteral("Col: 0000");
    cellColumnField_ = NewField(line, "cellColumnField", widest, true);
    cellRowField_ = NewField(line, "cellRowField", widest, true);
    fields->addWidget(NewLabel(line, "Modified:"));
    fields->addWidget(modifiedField_);
    fields->addSpacing(8);
    fields->addWidget(NewLabel(line, "Zoom:"));
    fields->addWidget(zoomField_);
    fields->addSpacing(8);
    fields->addWidget(NewLabel(line, "Cell:"));
    fields->addWidget(cellColumnField_);
    fields->addWidget(cellRowField_);
    fields->addStretch(1);
    return line;
}

}  // namespace quarvex
