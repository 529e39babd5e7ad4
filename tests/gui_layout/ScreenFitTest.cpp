// Every window of the program on the screen the run is given: ctest runs
// this program on a 1024 x 768 screen at 100 %, 125 % and 150 % scaling, where
// the largest scale leaves 683 x 512 logical pixels. Each window is checked
// as it opens (where no form may need a sideways scroll) and again shrunk
// to its smallest size, in every unit system where its captions carry
// units.
#include "support/AppDriver.h"
#include "support/TempFolder.h"
#include "gui_layout/LayoutFaults.h"

#include "core/materials/MaterialTable.h"
#include "core/model/ModelOperations.h"
#include "gui/app/AboutDialog.h"
#include "gui/app/CommandIds.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/ModelCheckDialog.h"
#include "gui/app/UnitConversionDialog.h"
#include "gui/grid/GridEditorWindow.h"
#include "gui/grid/GridLoadFromDialog.h"
#include "gui/grid/GridSaveAsDialog.h"
#include "gui/materials/MaterialEditorDialog.h"
#include "gui/materials/MaterialSummaryWindow.h"
#include "gui/materials/MaterialWizard.h"
#include "gui/materials/ElasticPlasticCoalPage.h"
#include "gui/materials/StrainHardeningGobPage.h"
#include "gui/materials/StrainSofteningCoalPage.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/StepSpinner.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quarvex::testing {
namespace {

using namespace command;
using ::testing::IsEmpty;

// Unit systems: inches/psi, feet/psi, metres/Pa, metres/MPa.
constexpr int kUnitSystems[] = {0, 1, 2, 3};

// A model with every kind of material and that unit system's defaults, so
// that each form shows all its captions with their units.
ModelRecord ModelIn(int unitSystem, const std::string& stepFolder = {})
{
    ModelRecord model;
    model.unitSystem = unitSystem;
    ApplyUnitDefaults(model);
    model.projectTitle = "Longwall panel 7 with a barrier pillar";
    model.stepFolder = stepFolder;
    model.seamCount = 2;
    model.stepCount = 3;
    model.gridColumns = 40;
    model.gridRows = 30;
    model.gridDefined = 0;
    model.seamThickness[1] = 7;
    model.elementWidth = 5;
    model.materialCount = 6;
    model.wizardZonesPerSet = 2;
    model.coalWizardPoissonsRatio = 0.33;
    model.elasticSecondIsPoisson = 1;
    for (int type = 1; type <= 6; ++type) {
        const auto slot = static_cast<std::size_t>(type - 1);
        model.materialType[slot] = type;
        model.materialParam[slot] = {3000000, 0.25, 2068427187.0, 0.3, 300000};
    }
    return model;
}

// A page's new captions reach the window through a chain of posted layout
// requests (page, tab widget, scroll area, window), one hop per turn of the
// event loop; the user sees the window once they have all run.
void Settle()
{
    for (int turn = 0; turn < 6; ++turn)
        WaitForEvents();
}

// Shows the window, lets it settle, and reports what does not fit both as
// it opened and shrunk as far as it lets itself be.
void ExpectFits(QWidget& window, const std::string& what)
{
    SCOPED_TRACE(what);
    if (!window.isVisible())
        window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    Settle();
    EXPECT_THAT(LayoutFaults(window), IsEmpty()) << "as opened at " << window.width() << " x " << window.height();
    EXPECT_THAT(SidewaysScrolls(window), IsEmpty()) << "as opened at " << window.width() << " x " << window.height();
    const QSize opened = window.size();
    window.resize(1, 1);
    Settle();
    EXPECT_THAT(LayoutFaults(window), IsEmpty()) << "shrunk to " << window.width() << " x " << window.height();
    window.resize(opened);
    Settle();
}

// Where the screen has room for the whole window, it opens showing all of
// it: no scroll bars (a form fills in its captions as it opens, and it is
// sized by them). A form whose columns stack on a narrow screen opens no
// taller than it wants either: columns that stood one below the other
// while the window was being laid out leave no empty band once they stand
// side by side.
void ExpectOpensWhole(const QWidget& window, const std::string& what)
{
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize room = window.screen()->availableGeometry().size() - frame;
    const QSize wanted = window.sizeHint();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        EXPECT_TRUE(window.width() >= wanted.width() && window.height() >= wanted.height())
            << what << " opened at " << window.width() << " x " << window.height() << ", it wants " << wanted.width()
            << " x " << wanted.height();
        if (window.findChild<QWidget*>("stackingColumns"))
            EXPECT_LE(window.height(), std::max(wanted.height(), window.minimumHeight()))
                << what << " opened taller than it wants";
    }
}

class ScreenFit : public ::testing::Test {
protected:
    WatchingPrompt prompt;
};

TEST_F(ScreenFit, TheScreenIsTheOneTheRunWasGiven)
{
    // ctest gives the offscreen platform a 1024 x 768 screen and a scale;
    // a different screen would make the other cases prove nothing about it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains("configfile"))
        GTEST_SKIP() << "run without a screen configuration";
    EXPECT_NEAR(screen->geometry().width() * scale, 1024, 1);
    EXPECT_NEAR(screen->geometry().height() * scale, 768, 1);
}

TEST_F(ScreenFit, EveryModelFormAndWizard)
{
    const struct {
        int command;
        const char* name;
    } forms[] = {
        {kProjectParameters, "project parameters"},
        {kSeamGeometry, "seam geometry"},
        {kRockMass, "rock mass"},
        {kProgramControls, "program controls"},
        {kOffSeamPlane, "off-seam plane"},
        {kFaultPlane, "fault plane"},
        {kLocalMineStiffness, "local mine stiffness"},
        {kAbutmentExtentWizard, "abutment extent wizard"},
        {kCalibrationWizard, "calibration wizard"},
        {kMaterialEditor, "material editor"},
    };
    for (const int unitSystem : kUnitSystems)
        for (const auto& form : forms) {
            OpenedForm opened(form.command, ModelIn(unitSystem), prompt);
            const std::string what = std::string(form.name) + " in unit system " + std::to_string(unitSystem);
            ExpectOpensWhole(opened.form(), what);
            ExpectFits(opened.form(), what);
            // A wizard's plot, unfolded, scrolls with its fields.
            if (auto* plot = opened.form().findChild<CollapsiblePlot*>()) {
                plot->setExpanded(true);
                ExpectFits(opened.form(), what + " with its plot");
            }
        }
}

TEST_F(ScreenFit, TheMaterialEditorOnEachMaterialType)
{
    OpenedForm opened(kMaterialEditor, ModelIn(1), prompt);
    auto& editor = static_cast<MaterialEditorDialog&>(opened.form());
    for (int material = 1; material <= 6; ++material) {
        ExpectFits(editor, "material " + std::to_string(material));
        Spin(editor.scrollBar(), QAbstractSlider::SliderSingleStepAdd);
    }
}

TEST_F(ScreenFit, EveryPageOfTheMaterialWizard)
{
    for (const int unitSystem : kUnitSystems) {
        OpenedForm opened(kMaterialWizard, ModelIn(unitSystem), prompt);
        auto& wizard = static_cast<MaterialWizard&>(opened.form());
        for (int page = 0; page < wizard.tabs()->count(); ++page) {
            wizard.tabs()->setCurrentIndex(page);
            ExpectFits(wizard,
                       wizard.tabs()->tabText(page).toStdString() + " in unit system " + std::to_string(unitSystem));
        }
        // The displacement method adds the final gob modulus and its number.
        wizard.tabs()->setCurrentWidget(&wizard.gobPage());
        Tick(ShownButton(wizard, "Displacement"));
        ExpectFits(wizard, "gob page by displacement in unit system " + std::to_string(unitSystem));

        // Unfolded, a page's plot scrolls with its fields.
        const struct {
            QWidget* page;
            CollapsiblePlot* plot;
        } plots[] = {{&wizard.elasticPlasticPage(), wizard.elasticPlasticPage().plot()},
                     {&wizard.strainSofteningPage(), wizard.strainSofteningPage().plot()},
                     {&wizard.gobPage(), wizard.gobPage().plot()}};
        for (const auto& p : plots) {
            wizard.tabs()->setCurrentWidget(p.page);
            p.plot->setExpanded(true);
            ExpectFits(wizard, wizard.tabs()->tabText(wizard.tabs()->currentIndex()).toStdString() +
                                   " with its plot in unit system " + std::to_string(unitSystem));
            p.plot->setExpanded(false);
        }
    }
}

TEST_F(ScreenFit, TheMaterialSummary)
{
    MaterialSummaryWindow summary(MaterialTableOf(ModelIn(1)));
    ExpectFits(summary, "material summary");
}

TEST_F(ScreenFit, TheUnitConversionAboutAndHelpWindows)
{
    for (const int unitSystem : kUnitSystems) {
        UnitConversionDialog conversion(prompt);
        conversion.setCurrentUnitSystem(unitSystem);
        ExpectFits(conversion, "unit conversion from unit system " + std::to_string(unitSystem));
    }
    AboutDialog about;
    ExpectFits(about, "about box");
    InitResources();
    HelpWindow help;
    for (const auto& show : {&HelpWindow::showContents, &HelpWindow::showIndex, &HelpWindow::showSearch}) {
        (help.*show)();
        ExpectFits(help, "help window");
    }
}

TEST_F(ScreenFit, TheModelCheckFindings)
{
    ModelFinding code;
    code.place = {FindingForm::GridEditor, {}, 0, 12, 4, 1999, 2000};
    code.code = 'G';
    code.cells = 123456;
    ModelFinding lamination;
    lamination.severity = FindingSeverity::Warning;
    lamination.rule = FindingRule::LaminationThicknessFarOff;
    lamination.place = {FindingForm::RockMass, "laminationThickness"};
    lamination.value = 12000;
    lamination.low = 310.5;
    lamination.high = 3163.25;
    ModelCheckDialog findings({code, lamination});
    ExpectFits(findings, "model check findings");
}

TEST_F(ScreenFit, TheMainWindow)
{
    AppDriver app;
    ASSERT_TRUE(app.started);
    ExpectFits(app.frame(), "main window");
}

TEST_F(ScreenFit, TheGridEditorAndItsDialogs)
{
    TempFolder folder;
    for (const int unitSystem : {1, 3}) {
        GridEditorWindow editor(prompt);
        editor.load(ModelIn(unitSystem, folder.folder()));
        editor.open();
        ExpectFits(editor, "grid editor in unit system " + std::to_string(unitSystem));
        editor.hide();
    }
    GridLoadFromDialog loadFrom(prompt, 1, 1, 2, 3);
    ExpectFits(loadFrom, "load from dialog");
    GridSaveAsDialog saveAs(prompt, 1, 1, 2, 3);
    ExpectFits(saveAs, "save as dialog");
}

// On a laptop screen the grid is the largest thing in the editor: as it
// opens, the grid's view takes at least half of the window, and the seam
// and step fields with their arrows are on screen without scrolling.
TEST_F(ScreenFit, TheGridTakesAtLeastHalfTheEditorAndSeamAndStepStayInView)
{
    TempFolder folder;
    GridEditorWindow editor(prompt);
    editor.load(ModelIn(1, folder.folder()));
    editor.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, kWindowWaitMs));
    Settle();
    const QWidget* grid = editor.findChild<QWidget*>("grid");
    ASSERT_NE(grid, nullptr);
    const double share = static_cast<double>(grid->width()) * grid->height() / (editor.width() * editor.height());
    RecordProperty("grid_share_percent", static_cast<int>(share * 100));
    EXPECT_GE(share, 0.5) << "the grid is " << grid->width() << " x " << grid->height() << " of " << editor.width()
                          << " x " << editor.height();
    for (const char* name : {"stepField", "stepSpinner", "seamField", "seamSpinner"}) {
        const QWidget* widget = editor.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        const QRect inEditor(widget->mapTo(&editor, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(widget->isVisible() && editor.rect().contains(inEditor) &&
                    widget->visibleRegion().boundingRect().size() == widget->size())
            << name << " is not wholly in view";
    }
    editor.hide();
}

}  // namespace
}  // namespace quarvex::testing
