/*
 * Drives ProgramControlsForm on its own, without a chain: values go in with setValues(), the test
 * types and clicks, then reads result(), values() and the messages recorded by ScriptedPrompt. OK
 * and the last button read the fields and refuse text that is not a number, while Help and Cancel
 * end the form without reading them. Four tests build a new prompt and form for each round; the
 * refusal test shares the fixture's form, which must stay open throughout.
 */
#include "core/prompt/ScriptedPrompt.h"
#include "gui/forms/ProgramControlsForm.h"
#include "FormRefusal.h"

#include <QCheckBox>
#include <QLabel>

namespace quarvex {
namespace {

using namespace testing;

class ProgramControlsFormTest : public ::testing::Test {
protected:
    void open() { OpenAndActivate(form); }
    QCheckBox* option(const char* text)
    {
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        throw std::runtime_error(std::string("no check box ") + text);
    }

    // Declared before form, whose constructor takes it: members are built in the order they are
    // declared.
    ScriptedPrompt prompt;
    ProgramControlsForm form{prompt};
};

TEST_F(ProgramControlsFormTest, OpensWithTheValuesTheUnitOfTheConvergenceLevelAndTheOptionsTicked)
{
    // Indexed by unit system; 2 and 3 expect the same text, and 0 has blanks inside its brackets
    // that belong to the match.
    const char* labels[] = {"Displacement Convergence Level ( in )", "Displacement Convergence Level (ft)",
                            "Displacement Convergence Level (m)", "Displacement Convergence Level (m)"};
    for (int unitSystem = 0; unitSystem < 4; ++unitSystem) {
        SCOPED_TRACE(unitSystem);
        ScriptedPrompt p;
        ProgramControlsForm f(p);
        // Fields left out keep their defaults, seen below as 1.65 and 1. safetyFactors is set to 0
        // because it is on by default, and energy must be the one ticked option.
        f.setValues({.convergenceLevel = 1e-5,
                     .maxIterations = 15000,
                     .energyCalculations = 1,
                     .safetyFactors = 0,
                     .unitSystem = unitSystem});
        OpenAndActivate(f);
        bool labelFound = false;
        for (QLabel* label : f.findChildren<QLabel*>())
            labelFound = labelFound || label->text() == labels[unitSystem];
        EXPECT_TRUE(labelFound);
        EXPECT_EQ(Field(f, "overRelaxationFactor")->text(), "1.65");
        EXPECT_EQ(Field(f, "convergenceLevel")->text(), "1e-05");
        EXPECT_EQ(Field(f, "maxIterations")->text(), "15000");
        EXPECT_EQ(Field(f, "initialStepNumber")->text(), "1");
        for (QCheckBox* box : f.findChildren<QCheckBox*>())
            EXPECT_EQ(box->isChecked(), box->text() == "   Include Energy Calculations") << box->text().toStdString();
    }
}

TEST_F(ProgramControlsFormTest, TheLastButtonReadsNextFormWhileAnOptionalFormFollows)
{
    for (int flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(flags);
        ScriptedPrompt p;
        ProgramControlsForm f(p);
        // Splits flags into its three bits: 6 gives 0, 1, 1. Of the eight values, 0 alone must
        // read Finish.
        f.setValues({.offSeamEnabled = flags & 1, .faultEnabled = (flags >> 1) & 1, .lmsEnabled = (flags >> 2) & 1});
        OpenAndActivate(f);
        EXPECT_EQ(NextFormButton(f)->text(), flags ? "Next Form" : "Finish");
    }
}

TEST_F(ProgramControlsFormTest, OkAndFinishTakeAnyNumberAndTheOptionsAsTheyStand)
{
    struct Case {
        const char* button;
        int result;
    };
    // Without an optional form the last button is captioned Finish, yet its result is still
    // kProgramControlsNextForm.
    for (const Case c : {Case{"OK", kFormOk}, Case{"Finish", kProgramControlsNextForm}}) {
        SCOPED_TRACE(c.button);
        ScriptedPrompt p;
        ProgramControlsForm f(p);
        OpenAndActivate(f);
        Type(Field(f, "overRelaxationFactor"), "1.9");
        // Negative numbers and zero are taken: the form asks that a field holds a number, not that
        // it lies in a range.
        Type(Field(f, "convergenceLevel"), "-2e-7");
        Type(Field(f, "maxIterations"), "-40");
        Type(Field(f, "initialStepNumber"), "0");
        for (QCheckBox* box : f.findChildren<QCheckBox*>())
            box->click();
        Click(f, c.button);

        EXPECT_TRUE(p.records().empty());
        EXPECT_EQ(f.result(), c.result);
        // The four numbers, then free surface, energy, multiple seam,
        // safety factors, topography and roof beam: each option toggled.
        EXPECT_EQ(f.values(), (ProgramControlsValues{1.9, -2e-7, -40, 0, 1, 1, 1, 0, 1, 1}));
    }
}

TEST_F(ProgramControlsFormTest, AFieldThatIsNotANumberKeepsTheFormOpenWithEitherButton)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    // Trailing text and empty input are not numbers. 1e999 and -1e400 are well formed but beyond
    // the range of a double, hence the other message, and 2.5 is a number but not an integer.
    const Case cases[] = {
        {"overRelaxationFactor", "1.6x", "Please enter a number."},
        {"convergenceLevel", "", "Please enter a number."},
        {"overRelaxationFactor", "1e999", "This number is too large for the input file"},
        {"convergenceLevel", "-1e400", "This number is too large for the input file"},
        {"maxIterations", "2.5", "Please enter an integer."},
        {"initialStepNumber", "one", "Please enter an integer."},
    };
    open();
    for (const char* button : {"OK", "Finish"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + " " + c.field);
            QLineEdit* field = Field(form, c.field);
            const QString before = field->text();
            Type(field, c.typed);
            // Focus goes to another field first, so the refused field does not already have it
            // when the button is clicked.
            QLineEdit* elsewhere =
                Field(form, c.field == std::string("maxIterations") ? "initialStepNumber" : "maxIterations");
            elsewhere->setFocus();
            ExpectRefusedOnClick(form, prompt, Button(form, button), c.message, field);
            // Both buttons and all six cases share one form, so the good text must return or the
            // next click would be refused for this field.
            Type(field, before);
        }
    }
}

TEST_F(ProgramControlsFormTest, HelpAndCancelEndTheFormWithoutReadingTheFields)
{
    for (const auto& [button, result] : {std::pair{"Help", kFormHelp}, std::pair{"Cancel", kFormCancel}}) {
        ScriptedPrompt p;
        ProgramControlsForm f(p);
        OpenAndActivate(f);
        // OK would refuse this text; here no message may appear, and maxIterations stays at its
        // default of 20000.
        Type(Field(f, "maxIterations"), "not a number");
        Click(f, button);
        EXPECT_EQ(f.result(), result);
        EXPECT_EQ(f.values().maxIterations, 20000);
        EXPECT_TRUE(p.records().empty());
    }
}

}  // namespace
}  // namespace quarvex
