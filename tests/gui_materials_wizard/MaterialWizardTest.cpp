/*
 * Drives the material wizard in a real window and checks what its pages show and what it hands to
 * a model. Changes to the fixture's model come before openWizard, which creates the session from
 * it, and the page and button accessors need that open wizard. endWith presses a closing button
 * and returns a copy of the model, filled from the session only for a confirming result.
 */
#include "WizardHarness.h"

#include "gui/app/FormChainRules.h"

#include <QTabWidget>

namespace quarvex {
namespace {

using MaterialWizardTest = WizardHarness;

TEST_F(MaterialWizardTest, SheetHasThreePagesAndItsButtonsStackedBesideThem)
{
    openWizard();
    EXPECT_EQ(wizard->windowTitle(), "Wizard for Defining In-Seam Material Models");
    ASSERT_EQ(wizard->tabs()->count(), 3);
    EXPECT_EQ(wizard->tabs()->tabText(0), "Elastic-Plastic for COAL");
    EXPECT_EQ(wizard->tabs()->tabText(1), "Strain-Softening for COAL");
    EXPECT_EQ(wizard->tabs()->tabText(2), "Strain-Hardening for GOB");

    const QPushButton* column[] = {wizard->summaryButton(), wizard->nextFormButton(), wizard->okButton(),
                                   wizard->cancelButton(), wizard->helpButton()};
    for (std::size_t i = 1; i < std::size(column); ++i) {
        EXPECT_EQ(column[i]->x(), column[0]->x());
        EXPECT_GT(column[i]->y(), column[i - 1]->y());
    }
    // One button is enough here, since the loop has shown that the others share its x.
    EXPECT_GT(column[0]->x(), wizard->tabs()->geometry().right());
    EXPECT_EQ(wizard->summaryButton()->toolTip(), " Display Defined Material Properties ");
}

TEST_F(MaterialWizardTest, ASetPublishedOnOnePageIsSeenByTheOtherWhenItBecomesActive)
{
    model.materialSetCount = 2;
    openWizard();
    press(ep().defineSetButton());
    ASSERT_EQ(ep().definedField()->text(), "5");

    // The other page is read only after the tab change. The first page's five materials then count
    // as defined, and the base code is F, the letter after A to E.
    wizard->tabs()->setCurrentIndex(1);
    EXPECT_EQ(ss().definedField()->text(), "5");
    EXPECT_EQ(ss().setsField()->text(), "2");
    EXPECT_EQ(ss().setField()->text(), "2");
    EXPECT_EQ(ss().baseCodeField()->text(), "F");
    EXPECT_EQ(ss().baseCodeField()->palette().color(QPalette::Base), QColor(0, 255, 102));
    EXPECT_EQ(ss().zonesField()->text(), "4") << "a set without a record is shown with 4 zones";
    EXPECT_EQ(ss().requiredField()->text(), "9");
}

TEST_F(MaterialWizardTest, NextFormAndOkTakeTheSheetBackButCancelLeavesTheModel)
{
    // Member pointers, because openWizard replaces the session and its dialog on each turn, so
    // button pointers taken beforehand would go stale.
    struct Case {
        QPushButton* (MaterialWizard::*button)() const;
        int result;
        bool takesBack;
    };
    const Case cases[] = {
        {&MaterialWizard::nextFormButton, kFormNextForm, true},
        {&MaterialWizard::okButton, kFormOk, true},
        {&MaterialWizard::cancelButton, kFormCancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        openWizard();
        // Without a defined set, Cancel and OK would leave the same values.
        press(ep().defineSetButton());
        const ModelRecord after = endWith((wizard->*c.button)());
        EXPECT_EQ(wizard->result(), c.result);
        EXPECT_EQ(after.materialType[0], c.takesBack ? 1 : 0);
        EXPECT_EQ(after.materialSetEnd[0], c.takesBack ? 5 : 0);
    }
    EXPECT_EQ(NextForm(command::kMaterialWizard, kFormNextForm, model), command::kProgramControls);
}

TEST_F(MaterialWizardTest, MaterialSummaryShowsTheSheetsCurrentTable)
{
    openWizard();
    press(ep().defineSetButton());
    int shownCount = 0;
    // The 5 expected below is neither the starting 0 nor the model's own count of 1, so it has to
    // come from the sheet.
    wizard->showSummary = [&](const MaterialTable& table) { shownCount = table.materialCount; };
    press(wizard->summaryButton());
    EXPECT_EQ(shownCount, 5);
    EXPECT_TRUE(wizard->isVisible());
}

}  // namespace
}  // namespace quarvex

namespace quarvex {
namespace {

// Renders each page in each unit system to /tmp for a look by eye; run with
// --gtest_also_run_disabled_tests.
TEST_F(MaterialWizardTest, DISABLED_Screenshots)
{
    for (int unitSystem = 0; unitSystem < 4; ++unitSystem) {
        model.unitSystem = unitSystem;
        openWizard();
        for (int tab = 0; tab < 3; ++tab) {
            wizard->tabs()->setCurrentIndex(tab);
            // Unit system 2 on the last page goes to /tmp/matwiz_u2_tab2.png.
            wizard->grab().save(QString("/tmp/matwiz_u%1_tab%2.png").arg(unitSystem).arg(tab));
        }
        wizard->close();
    }
    SUCCEED();
}

}  // namespace
}  // namespace quarvex
