/*
 * Drives the rock mass form through its own widgets and checks what the user sees and what reaches
 * the model. Most tests open the form over the fixture's model, type into fields found by name,
 * then read the field text, the focus and the messages the scripted prompt has gathered. One test
 * runs the form through the form chain instead, since there the result of a button and the copying
 * back into the model can be checked together. The prompt is shared by the cases of a test, so it
 * has to be cleared wherever an earlier case may have left a message in it.
 */
#include "support/FormChainDriver.h"
#include "core/model/ModelOperations.h"
#include "gui/app/CommandIds.h"
#include "gui/forms/RockMassForm.h"

#include <QLabel>
#include <QRadioButton>

namespace quarvex {
namespace {

using namespace testing;
using namespace command;

class RockMassFormTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so a test may change the model
    // freely. The defaults follow the model's unit system: a test that changes the unit system and
    // relies on default values has to apply them again.
    RockMassFormTest() { ApplyUnitDefaults(model); }

    ModelRecord model;
    ScriptedPrompt prompt;
};

TEST_F(RockMassFormTest, LabelsAndValuesFollowTheUnitSystem)
{
    struct Case {
        int unitSystem;
        const char* modulusLabel;
        const char* thicknessLabel;
        const char* gradientLabel;
        const char* modulusText;
        const char* gradientText;  // "%12.6g"
    };
    // The rows describe the same rock in different units: 0.09375 psi/in times 12 is 1.125 psi/ft,
    // and 25448 Pa/m is 0.025448 MPa/m. The gradient is padded to 12 characters, so "25448" has
    // seven blanks before it, while the modulus is written out in full without padding.
    const Case cases[] = {
        {0, "Elastic Modulus (psi)", "Lamination (Layer ) Thickness ( in )", "Vertical Stress Gradient (psi/in )",
         "3000000", "     0.09375"},
        {1, "Elastic Modulus (psi)", "Lamination (Layer ) Thickness (ft)", "Vertical Stress Gradient (psi/ft)",
         "3000000", "       1.125"},
        {2, "Elastic Modulus (Pa)", "Lamination (Layer ) Thickness (m)", "Vertical Stress Gradient (Pa/m)",
         "20700000000", "       25448"},
        {3, "Elastic Modulus (MPa)", "Lamination (Layer ) Thickness (m)", "Vertical Stress Gradient (MPa/m)", "20700",
         "    0.025448"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSystem);
        model.unitSystem = c.unitSystem;
        // This has to come after the unit system is set and before the form opens; otherwise the
        // form would show the values left by the previous case.
        ApplyUnitDefaults(model);
        OpenedForm opened(kRockMass, model, prompt);
        QDialog& form = opened.form();
        EXPECT_EQ(form.windowTitle(), "OverBurden / Rock Mass Parameters");
        QStringList labels;
        // The labels are looked up by their whole text, so the blanks inside a caption, as in "(
        // in )", count as part of the expected result.
        for (auto* label : form.findChildren<QLabel*>())
            labels << label->text();
        for (const char* label : {"Poisson's Ratio", c.modulusLabel, c.thicknessLabel, c.gradientLabel})
            EXPECT_TRUE(labels.contains(label)) << label;
        EXPECT_EQ(Field(form, "rockModulus")->text(), c.modulusText);
        EXPECT_EQ(Field(form, "rockPoissonsRatio")->text(), "0.25");
        EXPECT_EQ(Field(form, "verticalStressGradient")->text(), c.gradientText);
    }
}

TEST_F(RockMassFormTest, LeavingTheModulusChecksItAgainstTheUnitSystemAndResetsARefusedOne)
{
    const char* const notPositive = "The Elastic Modulus input must be a real positive value";
    const char* const outOfRange = "Elastic Modulus input out of range";
    struct Case {
        int unitSystem;
        const char* typed;
        const char* message;  // empty: accepted
        const char* textAfter;
    };
    // The limits of every unit system are tested in core; here the form's
    // unit system reaches the check and the reset text reaches the field.
    const Case cases[] = {
        {0, "40000000", outOfRange, "3e+06"},
        {2, "2.07e11", "", "2.07e11"},
        {3, "GPa", notPositive, "20700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit system " << c.unitSystem << " <- " << c.typed);
        // The defaults are deliberately not applied again here. The model holds the same modulus
        // in every case, yet the reset gives 3e+06 in one and 20700 in another, which shows that
        // the reset value comes from the unit system and not from the value the form opened with.
        model.unitSystem = c.unitSystem;
        prompt.clear();
        OpenedForm opened(kRockMass, model, prompt);
        QLineEdit* field = Field(opened.form(), "rockModulus");
        TypeAndLeave(field, c.typed);
        const bool refused = *c.message != '\0';
        // The whole list is compared, so a refusal that reports twice, for instance once more when
        // the focus returns, fails as well.
        EXPECT_EQ(prompt.texts(), refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(field->text(), c.textAfter);
        // Tab would normally move the focus on. Comparing the two conditions covers both
        // directions: a refused field has the focus again, an accepted one has lost it.
        EXPECT_EQ(QApplication::focusWidget() == field, refused);
    }
}

TEST_F(RockMassFormTest, LeavingPoissonsRatioChecksItAndResetsARefusedOneTo025)
{
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
    };
    // The upper limit itself is allowed: 0.5 passes and 0.51 is the out of range example. Text
    // that is no number gets a different message.
    const Case cases[] = {
        {"0.5", ""},
        {"0.51", "Poisson's Ratio input out of range"},
        {"nu", "The Poisson's Ratio input must be a real positive value"},
    };
    // One form serves all the cases, so a refusal must leave the field usable for the next typing.
    OpenedForm opened(kRockMass, model, prompt);
    auto& form = dynamic_cast<RockMassForm&>(opened.form());
    QLineEdit* field = Field(form, "rockPoissonsRatio");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.clear();
        TypeAndLeave(field, c.typed);
        const bool refused = *c.message != '\0';
        EXPECT_EQ(prompt.texts(), refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(field->text(), refused ? "0.25" : c.typed);
        // Besides the text, the form's own values are read, so a reset that only repaired the
        // display would fail here.
        EXPECT_EQ(form.values().rockPoissonsRatio, refused ? 0.25 : std::atof(c.typed));
        EXPECT_EQ(QApplication::focusWidget() == field, refused);
    }
}

// The Rock Mass form refuses a gradient of 0 or below as it refuses the
// modulus: when the field is left (the unit system's default comes back),
// and when the form is confirmed with Enter from inside the field.
TEST_F(RockMassFormTest, AGradientOfZeroOrBelowIsRefused)
{
    model.unitSystem = 3;
    ApplyUnitDefaults(model);
    {
        // The inner block closes the first form before the second one opens on the same model and
        // prompt.
        OpenedForm opened(kRockMass, model, prompt);
        QLineEdit* field = Field(opened.form(), "verticalStressGradient");
        TypeAndLeave(field, "-5");
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Vertical Stress Gradient input out of range"});
        // The reset writes the default without the leading blanks that the field has when the form
        // opens.
        EXPECT_EQ(field->text(), "0.025448");
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    prompt.clear();
    OpenedForm opened(kRockMass, model, prompt);
    QLineEdit* field = Field(opened.form(), "verticalStressGradient");
    // The 0 is typed but the field is not left, so the check has to be set off by Enter alone. It
    // gets the message for a missing positive number, whereas -5 above was reported as out of
    // range.
    Type(field, "0");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"The Vertical Stress Gradient input must be a real positive value"});
    // Enter must not close the form with the refused value.
    EXPECT_TRUE(opened.isOpen());
}

// A ratio that reaches its field without the field being left (text
// dropped into it while another field has the focus) is checked by every
// button that ends the form with the values.
TEST_F(RockMassFormTest, OkNextFormAndTheWizardRefuseAPoissonsRatioAboveOneHalf)
{
    for (const char* button : {"OK", "Next Form", "Lamination Thickness Wizard"}) {
        SCOPED_TRACE(button);
        prompt.clear();
        OpenedForm opened(kRockMass, model, prompt);
        // The focus is put elsewhere first, so that neither setting the text nor clicking the
        // button leaves the ratio field and runs its own check. The one message expected below
        // then has to come from the button.
        Field(opened.form(), "laminationThickness")->setFocus();
        Field(opened.form(), "rockPoissonsRatio")->setText("0.7");
        Click(opened.form(), button);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"   Poissons Ration Must > 0 and < 0.5 !    "});
        EXPECT_TRUE(opened.isOpen());
        EXPECT_EQ(QApplication::focusWidget(), Field(opened.form(), "rockPoissonsRatio"));
        EXPECT_EQ(Field(opened.form(), "rockPoissonsRatio")->text(), "0.7") << "nothing is reset";
    }
}

// The wizard button ends the form with the result of the chosen wizard;
// the chain then takes the values back before the wizard opens.
TEST_F(RockMassFormTest, EveryConfirmingButtonTakesTheValuesBackCancelAndHelpDoNot)
{
    struct Case {
        const char* what;
        int kindBefore;
        const char* choose;  // radio clicked first, nullptr: none
        const char* button;
        int result;
        bool takesBack;
        int kindAfter;
    };
    // Kind 0 belongs to the stress wizard and kind 1 to the displacement wizard. The OK row starts
    // from 1 so that choosing stress makes a visible change to 0, and the Cancel and Help rows
    // choose displacement to show that the kind stays 0.
    const Case cases[] = {
        {"stress wizard", 0, nullptr, "Lamination Thickness Wizard", kRockMassAbutmentWizard, true, 0},
        {"displacement wizard", 0, "displacement", "Lamination Thickness Wizard", kRockMassCalibrationWizard, true, 1},
        {"displacement, then Next Form", 0, "displacement", "Next Form", kFormNextForm, true, 1},
        {"stress chosen, OK", 1, "stress", "OK", kFormOk, true, 0},
        {"Cancel", 0, "displacement", "Cancel", kFormCancel, false, 0},
        {"Help", 0, "displacement", "Help", kRockMassHelp, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The form works on a copy, which keeps the fixture's model as the reference for the
        // values that Cancel and Help must leave alone.
        ModelRecord start = model;
        start.laminationWizardKind = c.kindBefore;
        UserHost host({{kRockMass, [&c](QDialog& form) {
                            if (c.choose)
                                Tick(Child<QRadioButton>(form, c.choose));
                            TypeAndLeave(Field(form, "rockPoissonsRatio"), "0.3");
                            TypeAndLeave(Field(form, "rockModulus"), "2500000");
                            Type(Field(form, "laminationThickness"), "480");
                            // The gradient is typed but not left with Tab, so its text still has
                            // to reach the model when the button is clicked.
                            Type(Field(form, "verticalStressGradient"), "0.1");
                            Click(form, c.button);
                        }}});
        // The wizard's result is also the result of the whole run, and only one form is opened,
        // even after Next Form.
        EXPECT_EQ(RunChain(start, prompt, kRockMass, host, {kProjectParameters, kSeamGeometry, kRockMass}), c.result);
        EXPECT_EQ(host.formsOpened.size(), 1u);
        EXPECT_EQ(host.helpOpened, c.result == kRockMassHelp ? 1 : 0);
        EXPECT_TRUE(prompt.texts().empty());
        EXPECT_EQ(start.laminationWizardKind, c.kindAfter);
        EXPECT_EQ(start.rockPoissonsRatio, c.takesBack ? 0.3 : model.rockPoissonsRatio);
        EXPECT_EQ(start.rockModulus, c.takesBack ? 2500000 : model.rockModulus);
        EXPECT_EQ(start.laminationThickness, c.takesBack ? 480 : model.laminationThickness);
        EXPECT_EQ(start.verticalStressGradient, c.takesBack ? 0.1 : model.verticalStressGradient);
    }
}

TEST_F(RockMassFormTest, WithNeitherWizardChosenTheWizardButtonDoesNothing)
{
    // A kind that is neither 0 nor 1 checks neither radio button, so the wizard button has no
    // wizard to choose and must neither close the form nor report anything.
    model.laminationWizardKind = 2;
    OpenedForm opened(kRockMass, model, prompt);
    EXPECT_FALSE(Child<QRadioButton>(opened.form(), "stress")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(opened.form(), "displacement")->isChecked());
    Click(opened.form(), "Lamination Thickness Wizard");
    EXPECT_TRUE(opened.isOpen());
    EXPECT_TRUE(prompt.texts().empty());
}

}  // namespace
}  // namespace quarvex
