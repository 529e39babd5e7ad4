/*
 * Checks what the wizard does around its three pages: the layout of its buttons, the hand-over of
 * the sheet between pages, and what the closing buttons return. The tests set up the model first,
 * open the wizard, and then drive it through its widgets. Pages publish into a common sheet, and
 * the model record gets that sheet only when the wizard ends in a way that takes it back.
 */
#include "support/MaterialWizardDriver.h"

#include "gui/app/FormChainRules.h"

#include <QTabWidget>

namespace quarvex {
namespace {

using namespace testing;

TEST_F(MaterialWizardTest, SheetHasThreePagesAndItsButtonsStackedBesideThem)
{
    openWizard();
    EXPECT_EQ(wizard->windowTitle(), "Wizard for Defining In-Seam Material Models");
    ASSERT_EQ(wizard->tabs()->count(), 3);
    EXPECT_EQ(wizard->tabs()->tabText(0), "Elastic-Plastic for COAL");
    EXPECT_EQ(wizard->tabs()->tabText(1), "Strain-Softening for COAL");
    EXPECT_EQ(wizard->tabs()->tabText(2), "Strain-Hardening for GOB");

    // Listed from top to bottom. The loop compares a button with the one before it, so the order
    // here is the order expected on screen.
    const QPushButton* column[] = {wizard->summaryButton(), wizard->nextFormButton(), wizard->okButton(),
                                   wizard->cancelButton(), wizard->helpButton()};
    for (std::size_t i = 1; i < std::size(column); ++i) {
        EXPECT_EQ(column[i]->x(), column[0]->x());
        EXPECT_GT(column[i]->y(), column[i - 1]->y());
    }
    // The pages scroll where the screen is narrow: the part on show, the
    // scroll area's viewport, ends left of the buttons.
    const QWidget* pagesOnShow = wizard->tabs()->parentWidget();
    // Both positions must be in the wizard's coordinates to be compared, so the viewport's right
    // edge is mapped there first.
    EXPECT_GT(column[0]->x(), pagesOnShow->mapTo(wizard, pagesOnShow->rect().topRight()).x());
    EXPECT_EQ(wizard->summaryButton()->toolTip(), " Display Defined Material Properties ");
}

TEST_F(MaterialWizardTest, ASetPublishedOnOnePageIsSeenByTheOtherWhenItBecomesActive)
{
    // Set before the wizard opens, since the page takes its number of sets from the model. With a
    // second set free, the pages can move on to set 2 after set 1 is defined.
    model.materialSetCount = 2;
    openWizard();
    Press(ep().defineSetButton());
    ASSERT_EQ(ep().definedField()->text(), "5");

    wizard->tabs()->setCurrentIndex(1);
    EXPECT_EQ(ss().definedField()->text(), "5");
    EXPECT_EQ(ss().setsField()->text(), "2");
    EXPECT_EQ(ss().setField()->text(), "2");
    // Set 1 used five materials, A to E, so set 2 starts at the sixth letter.
    EXPECT_EQ(ss().baseCodeField()->text(), "F");
    EXPECT_EQ(ss().baseCodeField()->palette().color(QPalette::Base), QColor(0, 255, 102));
    EXPECT_EQ(ss().zonesField()->text(), "4") << "a set without a record is shown with 4 zones";
    // One core and two side materials per zone: 2 * 4 + 1 = 9.
    EXPECT_EQ(ss().requiredField()->text(), "9");
}

TEST_F(MaterialWizardTest, NextFormAndOkTakeTheSheetBackButCancelLeavesTheModel)
{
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
    // Cancel comes last and still expects zeros after two rounds that took the sheet back. This
    // works because endWith hands the outcome back as a record of its own, and the next round
    // starts from the undefined model again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        openWizard();
        Press(ep().defineSetButton());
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
    Press(ep().defineSetButton());
    int shownCount = 0;
    // The hook stands in for the summary window, so the test only notes the count it is given. The
    // wizard is still open here, so the 5 can come from the sheet alone and not from a model
    // already written back.
    wizard->showSummary = [&](const MaterialTable& table) { shownCount = table.materialCount; };
    Press(wizard->summaryButton());
    EXPECT_EQ(shownCount, 5);
    EXPECT_TRUE(wizard->isVisible());
}

}  // namespace
}  // namespace quarvex
