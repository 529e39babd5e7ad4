// Showing, moving between and storing materials in the editor, its Summary
// and the way its result reaches the model.
#include "support/GuiWait.h"
#include "support/MaterialEditorDriver.h"

#include "core/materials/MaterialFields.h"
#include "core/model/MaterialPalette.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"
#include "gui/materials/MaterialSummaryWindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace quarvex {
namespace {

using namespace testing;

// 1 linear elastic, 2 elastic plastic, 3 undefined (with stray values),
// 4 strain hardening gob.
MaterialTable FourMaterials()
{
    // Index n holds material n + 1. The tests below depend on these values, so a change here
    // reaches many of them.
    MaterialTable table;
    table.materialCount = 4;
    table.materialType[0] = 1;
    table.materialParam[0] = {300000, 0.25, 0, 0, 0};
    table.materialType[1] = 3;
    // The fifth slot of an elastic plastic material holds its initial modulus, 900 / 0.003 =
    // 300000, and not a typed value.
    table.materialParam[1] = {900, 0.003, 1000, 0.3, 300000};
    // The type is left at 0, which marks the material as undefined even though its slots hold
    // numbers.
    table.materialParam[2] = {5, 6, 7, 8, 9};
    table.materialType[3] = 5;
    table.materialParam[3] = {200, 2000, 500, 3, 0.25};
    return table;
}

QStringList VisibleLabels(const MaterialEditorDialog& form)
{
    // Qt reports a widget as visible only while its window is shown, so the form must be open
    // before this is called; otherwise the list is empty.
    QStringList labels;
    for (int slot = 0; slot < 5; ++slot)
        if (form.fieldLabel(slot)->isVisible())
            labels << form.fieldLabel(slot)->text();
    return labels;
}

QColor CaptionColour(const MaterialEditorDialog& form, int type)
{
    return form.typeRadio(type)->palette().color(QPalette::WindowText);
}

TEST_F(MaterialEditorTest, OpensOnMaterialOne)
{
    openOn(FourMaterials());
    EXPECT_EQ(form.windowTitle(), "In-Seam Material Models");
    EXPECT_EQ(form.numberBox()->text(), "1");
    EXPECT_EQ(form.countLabel()->text(), "4");
    EXPECT_EQ(form.codeBox()->text(), "A");
    EXPECT_EQ(form.swatch()->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(form.scrollBar()->minimum(), 1);
    EXPECT_EQ(form.scrollBar()->maximum(), 4);
    EXPECT_TRUE(form.typeRadio(1)->isChecked());
    EXPECT_EQ(form.field(0)->text(), "300000");
    EXPECT_EQ(form.field(1)->text(), "0.25");
    EXPECT_EQ(VisibleLabels(form), (QStringList{"Elastic Modulus (psi)", "Poisson's Ratio"}));
    EXPECT_FALSE(form.initialModulusBox()->isVisible());
}

TEST_F(MaterialEditorTest, EachTypeShowsItsFieldsAndCaptionColour)
{
    openOn(FourMaterials(), 3);
    for (int type = 1; type <= 6; ++type) {
        Press(form.typeRadio(type));
        EXPECT_EQ(form.currentType(), type);
        QStringList expected;
        // FieldLabels gives an empty text for a slot the type does not use, and such a slot must
        // be hidden.
        for (const std::string& label : FieldLabels(type, 3))
            if (!label.empty())
                expected << QString::fromStdString(label);
        EXPECT_EQ(VisibleLabels(form), expected) << type;
        // Types 2, 3 and 4 show the initial modulus box.
        EXPECT_EQ(form.initialModulusBox()->isVisible(), type >= 2 && type <= 4) << type;
        EXPECT_EQ(CaptionColour(form, type), type <= 3 ? QColor(Qt::blue) : QColor(Qt::red)) << type;
        // Looks at a radio button other than the chosen one, 2 for type 1 and otherwise 1, to see
        // that its colour went back to the form's default when the choice moved on.
        EXPECT_EQ(CaptionColour(form, type == 1 ? 2 : 1), form.palette().color(QPalette::WindowText)) << type;
    }
    // The numbers typed stay when the type changes.
    EXPECT_EQ(form.field(0)->text(), "300000");
    EXPECT_EQ(form.fieldLabel(0)->text(), "Elastic Modulus (MPa)");
}

TEST_F(MaterialEditorTest, ScrollingChecksStoresAndShowsTheNextMaterial)
{
    openOn(FourMaterials());
    Type(form.field(0), "250000");
    // The step checks and stores the shown material before it moves, which is why the table
    // already holds 250000 although OK was not pressed.
    scroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.values().table.materialParam[0][0], 250000);
    EXPECT_EQ(form.currentMaterial(), 2);
    EXPECT_EQ(form.numberBox()->text(), "2");
    EXPECT_EQ(form.codeBox()->text(), "B");
    EXPECT_EQ(form.swatch()->palette().color(QPalette::Window), QColor(255, 102, 0));
    EXPECT_TRUE(form.typeRadio(3)->isChecked());
    EXPECT_EQ(form.field(2)->text(), "1000");
    EXPECT_EQ(form.initialModulusBox()->text(), "300000");

    // A page step moves by one material, like a single step.
    scroll(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(form.currentMaterial(), 1);
    form.scrollBar()->setSliderPosition(4);  // a thumb drag
    EXPECT_EQ(form.currentMaterial(), 4);
    scroll(QAbstractSlider::SliderSingleStepAdd);  // past the end: checked, stored, stays
    EXPECT_EQ(form.currentMaterial(), 4);
    EXPECT_EQ(form.scrollBar()->value(), 4);
    scroll(QAbstractSlider::SliderToMinimum);  // moves nothing
    EXPECT_EQ(form.currentMaterial(), 4);
    EXPECT_EQ(form.scrollBar()->value(), 4);
    EXPECT_TRUE(prompt.texts().empty());
}

TEST_F(MaterialEditorTest, RefusedMaterialIsNotLeft)
{
    openOn(FourMaterials());
    Type(form.field(1), "0.5");
    scroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Poisson's Ratio must be greater than Zero but less than 0.5"});
    EXPECT_EQ(form.currentMaterial(), 1);
    EXPECT_EQ(form.scrollBar()->value(), 1);
    EXPECT_EQ(form.numberBox()->text(), "1");
    EXPECT_EQ(form.field(1)->text(), "0.5");  // kept as typed
    EXPECT_EQ(QApplication::focusWidget(), form.field(1));
    // The typed 0.5 stays in the field for mending, while the table keeps the last accepted value.
    EXPECT_EQ(form.values().table.materialParam[0][1], 0.25);
}

TEST_F(MaterialEditorTest, RadioSwitchStoresTheFieldsUnderTheNewType)
{
    openOn(FourMaterials());
    scroll(QAbstractSlider::SliderSingleStepAdd);  // elastic plastic 900, 0.003, 1000, 0.3
    Press(form.typeRadio(2));
    // Slot 4 held the computed initial modulus 300000 under type 3, but type 2 reads it as
    // Poisson's ratio. Without a new value the check would refuse the material and the scroll back
    // would not happen.
    Type(form.field(4), "0.2");
    scroll(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form.values().table.materialType[1], 2);
    // The numbers keep their slots when the type changes: 1000 was the plastic modulus and is now
    // the residual stress, and 0.3 was Poisson's ratio and is now the residual strain.
    EXPECT_EQ(form.values().table.materialParam[1], (MaterialSlots{900, 0.003, 1000, 0.3, 0.2}));
}

TEST_F(MaterialEditorTest, UndefinedMaterialIsDefinedOnlyByEditingIt)
{
    openOn(FourMaterials());
    form.scrollBar()->setSliderPosition(3);
    EXPECT_TRUE(form.typeRadio(1)->isChecked());
    // Radio 1 is checked for display, but the empty current type tells that the material is still
    // undefined. That difference lets it be passed without a check or a store.
    EXPECT_FALSE(form.currentType().has_value());
    EXPECT_EQ(form.field(0)->text(), "5");  // its own values, not the last material's
    scroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.values().table.materialType[2], 0) << "passing by defines nothing";
    EXPECT_TRUE(prompt.texts().empty());

    scroll(QAbstractSlider::SliderSingleStepSub);
    // The edit turns the undefined material into type 1, so the rules now apply: the stray 6 in
    // this slot would be refused as Poisson's ratio, while the 5 in slot 0 passes as a modulus.
    Type(form.field(1), "0.3");
    EXPECT_EQ(form.currentType(), 1);
    scroll(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form.values().table.materialType[2], 1);
    // Slots that type 1 does not use keep their stray values 7, 8 and 9.
    EXPECT_EQ(form.values().table.materialParam[2], (MaterialSlots{5, 0.3, 7, 8, 9}));
}

TEST_F(MaterialEditorTest, NumberBoxFollowsTypingAndMovesOnLeaving)
{
    MaterialTable table = FourMaterials();
    table.materialCount = 26;
    openOn(table);
    Type(form.numberBox(), "40");  // beyond the count, within the table
    // Codes run through the capitals first and then the small letters: 40 - 26 = 14, the letter n.
    EXPECT_EQ(form.codeBox()->text(), "n");
    EXPECT_EQ(form.colourIndex(), 39);
    EXPECT_EQ(form.swatch()->palette().color(QPalette::Window), QColor(0, 255, 255));  // entry 39 mod 11 = 6
    // The bar stops at the material count while the box, code and colour follow the typed number.
    EXPECT_EQ(form.scrollBar()->value(), 26);
    // Leaving the box is what tests the number against the count and makes the move. A refused
    // number goes back to the shown material, and the focus returns to the box.
    form.field(0)->setFocus();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Invalid Entry! Valid Range is 1  to  26 "});
    EXPECT_EQ(form.numberBox()->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), form.numberBox());
    EXPECT_EQ(form.codeBox()->text(), "A");

    prompt.clear();
    Type(form.numberBox(), "4");
    form.field(0)->setFocus();
    EXPECT_TRUE(prompt.texts().empty());
    EXPECT_EQ(form.currentMaterial(), 4);
    EXPECT_TRUE(form.typeRadio(5)->isChecked());
    EXPECT_EQ(form.field(1)->text(), "2000");
}

TEST_F(MaterialEditorTest, NumberBoxMoveWaitsForTheShownMaterialsCheck)
{
    openOn(FourMaterials());
    Type(form.field(0), "-3");
    Type(form.numberBox(), "2");
    // The number 2 is valid, but the move first checks the shown material, and -3 is refused. The
    // focus therefore goes to the failing field, not to the number box or to the field asked for
    // here.
    form.field(1)->setFocus();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Elastic Modulus should be greater than 0"});
    EXPECT_EQ(form.currentMaterial(), 1);
    EXPECT_EQ(form.numberBox()->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), form.field(0));
}

TEST_F(MaterialEditorTest, SummaryShowsTheStoredTableNotTheTypedFields)
{
    openOn(FourMaterials());
    scroll(QAbstractSlider::SliderSingleStepAdd);  // elastic plastic
    Type(form.field(0), "1200");
    // Going to this field makes field 0 lose the focus, so the initial modulus is worked out
    // again: 1200 / 0.003 = 400000.
    Type(form.field(2), "500");  // leaving peak stress updates the fifth slot at once
    Press(form.summaryButton());
    auto* summary = form.findChild<MaterialSummaryWindow*>();
    ASSERT_NE(summary, nullptr);
    QTableWidget* table = summary->table();
    EXPECT_EQ(table->rowCount(), 4);
    // Row 1 is material 2. Its peak stress and plastic modulus are still the stored 900 and 1000,
    // while the computed 400000 is already in the table, so the row mixes old and new values until
    // the material is stored.
    EXPECT_EQ(table->item(1, 4)->text(), "         900");
    EXPECT_EQ(table->item(1, 6)->text(), "        1000");
    EXPECT_EQ(table->item(1, 8)->text(), "      400000");
    EXPECT_EQ(form.initialModulusBox()->text(), "400000");
    summary->close();
}

// The document command: copy-in, and what each result does to the model.
class EditorCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Unit system 2 is pascals, as the first field label shows later.
        model.unitSystem = 2;
        model.materialCount = 2;
        // Starts at 0 although material 1 has a type, so that a count worked out when the table is
        // taken back can be seen.
        model.coalMaterialCount = 0;
        model.materialType[0] = 1;
        model.materialParam[0] = {3e9, 0.25, 0, 0, 0};
        // The form takes its copy of the material table here, so the model must be filled before
        // this line.
        opened = std::make_unique<OpenedForm>(command::kMaterialEditor, model, prompt);
        form = dynamic_cast<MaterialEditorDialog*>(&opened->form());
        // A failure here ends SetUp and the test body is skipped, so the tests can use the pointer
        // without testing it again.
        ASSERT_NE(form, nullptr);
    }

    // Must start with material 1 shown. The scroll step stores material 1 in the editor's table,
    // while the edits to material 2 stay in the fields until the form is ended.
    void editBothMaterials()
    {
        Type(form->field(0), "2e9");
        Spin(form->scrollBar(), QAbstractSlider::SliderSingleStepAdd);
        Press(form->typeRadio(6));
        TypeFields(*form, {"1e8", "0.3", "4"});
    }

    ModelRecord model;
    ScriptedPrompt prompt;
    // Declared after the prompt it was built with, so it is destroyed first, as members go in
    // reverse order.
    std::unique_ptr<OpenedForm> opened;
    // Points into the form held by opened and does not own it.
    MaterialEditorDialog* form = nullptr;
};

TEST_F(EditorCommandTest, OkStoresTheShownMaterialAndTakesTheTableBack)
{
    EXPECT_EQ(form->fieldLabel(0)->text(), "Elastic Modulus (Pa)");
    editBothMaterials();
    Press(form->okButton());
    ASSERT_EQ(form->result(), kFormOk);
    // The model changes at this call, not when OK is pressed.
    opened->copyBack(model);
    EXPECT_EQ(model.materialParam[0][0], 2e9);
    EXPECT_EQ(model.materialType[1], 6);
    EXPECT_EQ(model.materialParam[1], (MaterialSlots{1e8, 0.3, 4, 0, 0}));
    // Worked out anew from the table: of types 1 and 6, one counts as coal.
    EXPECT_EQ(model.coalMaterialCount, 1);
    EXPECT_EQ(model.materialCount, 2);
    EXPECT_TRUE(opened->session().changedModel(kFormOk));
}

TEST_F(EditorCommandTest, CancelAndHelpLeaveTheModelAlone)
{
    // A full copy, because the model itself is handed to copyBack below and could not serve as its
    // own reference.
    const ModelRecord before = model;
    const std::pair<QPushButton*, int> endings[] = {{form->cancelButton(), kFormCancel},
                                                    {form->helpButton(), kFormHelp}};
    for (auto [button, result] : endings) {
        editBothMaterials();
        Press(button);
        ASSERT_EQ(form->result(), result);
        // Called after Cancel and Help as well, to show that the form's result decides whether
        // anything is written.
        opened->copyBack(model);
        EXPECT_FALSE(opened->session().changedModel(result));
        EXPECT_EQ(model.materialType, before.materialType);
        EXPECT_EQ(model.materialParam, before.materialParam);
        EXPECT_EQ(model.coalMaterialCount, 0);
        // The ended form is shown again so that the next pass can type into it and press the other
        // button.
        OpenAndActivate(*form);
    }
}

}  // namespace
}  // namespace quarvex
