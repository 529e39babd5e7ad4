// The editor applies the rules of the shown type to the typed fields on OK:
// the first failing rule's message, the focus in its field, the form open.
#include "support/GuiWait.h"
#include "support/MaterialEditorDriver.h"

#include <QLabel>

namespace quarvex {
namespace {

using namespace testing;

// One row of the rule table: a material type, the texts typed into its fields and the outcome
// expected on OK.
struct CheckCase {
    int type;
    QStringList fields;   // k0.. of the type
    std::string message;  // empty: accepted
    // Slot of the field that must hold the focus after a refusal; not read when the material is
    // accepted.
    int focusSlot = 0;
};

// Joins the editor fixture with a test parameter, so the one test body below runs once for each
// row of the table.
class EditorCheckTest : public MaterialEditorTest, public ::testing::WithParamInterface<CheckCase> {};

// Starts from a table whose first material has the type but zero values, types the row's texts and
// presses OK. An accepted row must close the form and store the values; a refused one must leave
// the stored zeros as they were.
TEST_P(EditorCheckTest, OkChecksTheTypedMaterial)
{
    const CheckCase& c = GetParam();
    MaterialTable table;
    table.materialType[0] = c.type;
    openOn(table);
    TypeFields(form, c.fields);
    Press(form.okButton());

    if (c.message.empty()) {
        // front() on an empty list would be undefined, but the streamed part is evaluated only
        // when the check fails, and then there is at least one text.
        EXPECT_TRUE(prompt.texts().empty()) << prompt.texts().front();
        EXPECT_EQ(form.result(), kFormOk);
        EXPECT_EQ(form.values().table.materialType[0], c.type);
        EXPECT_EQ(form.values().table.materialParam[0][0], c.fields[0].toDouble());
    } else {
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), form.field(c.focusSlot));
        EXPECT_EQ(form.values().table.materialType[0], c.type);
        EXPECT_EQ(form.values().table.materialParam[0][0], 0) << "a refused material is not stored";
    }
}

// Types 1 and 2 say "must" and types 3 to 6 say "should", but both refuse the material. The range
// is open at the top: 0.5 is refused and 0.4999 passes.
const char* const kPoissonMust = "Poisson's Ratio must be greater than Zero but less than 0.5";
const char* const kPoissonShould = "Poisson's Ratio should be greater than Zero but less than 0.5";
// Shared by types 4, 5 and 6. Both ends are excluded: 0 and 8 are refused, 7.99 passes.
const char* const kGob = "The Gob Height Factor should be greater than Zero and less than 8";

// The rows sit on the edges of the rules. For type 3 the initial modulus is peak stress over peak
// strain, 900 / 0.003 = 300000, so a plastic modulus of 300001 is refused and 300000 passes. For
// type 4 it is 100 / 0.01 = 10000, so 9999 is refused and 10000 passes. Type 5 likewise accepts a
// final modulus equal to the initial one, 200 and 200. The text "abc" is refused with the same
// kind of message as a number that is not above zero.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, EditorCheckTest,
    ::testing::Values(
        CheckCase{1, {"0", "0.25"}, "Elastic Modulus should be greater than 0", 0},
        CheckCase{1, {"3e5", "0.5"}, kPoissonMust, 1}, CheckCase{1, {"3e5", "0.4999"}, ""},
        CheckCase{2, {"-1", "0.003", "300", "0.01", "0.25"}, "Peak Stress should be greater than Zero", 0},
        CheckCase{2, {"900", "0", "300", "0.01", "0.25"}, "Peak Strain should be greater than Zero", 1},
        CheckCase{2, {"900", "0.003", "0", "0.01", "0.25"}, "Residual Stress should be greater than Zero", 2},
        CheckCase{2, {"900", "0.003", "300", "abc", "0.25"}, "Residual Strain should be greater than Zero", 3},
        CheckCase{2, {"900", "0.003", "300", "0.01", "0.5"}, kPoissonMust, 4},
        CheckCase{2, {"900", "0.003", "300", "0.01", "0.4999"}, ""},
        CheckCase{3, {"0", "0.003", "0", "0.25"}, "Peak Stress should be greater than Zero", 0},
        CheckCase{3, {"900", "0", "0", "0.25"}, "Peak Strain should be greater than Zero", 1},
        CheckCase{3, {"900", "0.003", "-1", "0.25"}, "Plastic Modulus should be zero or greater than Zero", 2},
        CheckCase{3, {"900", "0.003", "300001", "0.25"}, "Plastic Modulus should be less than Initial Modulus", 2},
        CheckCase{3, {"900", "0.003", "300000", "0.5"}, kPoissonShould, 3},
        CheckCase{3, {"900", "0.003", "300000", "0.25"}, ""},
        CheckCase{4, {"0", "0.01", "1e6", "3", "0.25"}, "OffSet Stress should be greater than Zero   ", 0},
        CheckCase{4, {"100", "0", "1e6", "3", "0.25"}, "OffSet Strain should be greater than Zero   ", 1},
        CheckCase{
            4, {"100", "0.01", "9999", "3", "0.25"}, "Hardening Modulus should be greater than Initial Modulus", 2},
        CheckCase{4, {"100", "0.01", "10000", "8", "0.25"}, kGob, 3},
        CheckCase{4, {"100", "0.01", "10000", "3", "0.5"}, kPoissonShould, 4},
        CheckCase{4, {"100", "0.01", "10000", "7.99", "0.4999"}, ""},
        CheckCase{5, {"0", "1e6", "500", "3", "0.25"}, "Initial Modulus should be greater than Zero   ", 0},
        CheckCase{5, {"200", "199", "500", "3", "0.25"}, "Final Modulus should be greater than Initial Modulus    ", 1},
        CheckCase{5, {"200", "200", "0", "3", "0.25"}, "Peak Vertical Stress should be greater than Zero   ", 2},
        CheckCase{5, {"200", "200", "500", "0", "0.25"}, kGob, 3},
        CheckCase{5, {"200", "200", "500", "3", "0.5"}, kPoissonShould, 4},
        CheckCase{5, {"200", "200", "500", "3", "0.25"}, ""},
        CheckCase{6, {"0", "0.25", "3"}, "Elastic Modulus should be greater than 0   ", 0},
        CheckCase{6, {"1e5", "0.5", "3"}, kPoissonShould, 1}, CheckCase{6, {"1e5", "0.25", "8"}, kGob, 2},
        CheckCase{6, {"1e5", "0.4999", "7.99"}, ""}));

TEST_F(MaterialEditorTest, RefusedPlasticModulusShowsTheRoundedInitialModulus)
{
    MaterialTable table;
    table.materialType[0] = 3;
    openOn(table);
    // One above the limit of 900 / 0.003 = 300000, so OK is refused and the form stays open with
    // the computed limit on view beside the fields.
    TypeFields(form, {"900", "0.003", "300001", "0.25"});
    Press(form.okButton());
    EXPECT_TRUE(form.initialModulusBox()->isVisible());
    EXPECT_TRUE(form.initialModulusLabel()->isVisible());
    EXPECT_EQ(form.initialModulusBox()->text(), "300000");
}

TEST_F(MaterialEditorTest, AValueTheFileCannotHoldIsRefusedInItsField)
{
    // 1e303 MPa is written as 1e309 Pa, beyond any double.
    MaterialTable table;
    table.materialType[0] = 2;
    openOn(table, 3);
    // 1e303 is a finite number and greater than zero, so it meets the type's own rule for residual
    // stress; it is the conversion for writing that refuses it.
    TypeFields(form, {"900", "0.003", "1e303", "0.01", "0.25"});
    Press(form.okButton());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Residual Stress (MPa) is too large for the input file"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.field(2));
    EXPECT_EQ(form.values().table.materialParam[0][2], 0) << "a refused material is not stored";
}

TEST_F(MaterialEditorTest, ModulusAboveTheUnitLimitWarnsAndIsStored)
{
    // Unit systems 0 and 1 share the psi limit, 2 uses Pa and 3 MPa; the last two limits are the
    // same stress, 207,000 MPa.
    struct Case {
        int type, unitSystem;
        QString modulus;
        std::string warning;
    };
    for (const Case& c : {Case{1, 0, "40000000", "Elastic Modulus should be less than 30,000,000 psi"},
                          Case{6, 1, "40000000", "Elastic Modulus should be less than 30, 000, 000 psi"},
                          Case{1, 2, "3e11", "Elastic Modulus should be less than 207,000,000,000 Pa"},
                          Case{6, 3, "300000", "Elastic Modulus should be less than 207,000 MPa"}}) {
        // A prompt and an editor of its own for each case, so that no text or form result carries
        // over from the case before.
        ScriptedPrompt localPrompt;
        MaterialEditorDialog editor(localPrompt);
        MaterialTable table;
        table.materialType[0] = c.type;
        // Slots 1 and 2 already hold a valid Poisson's ratio and gob height factor, so the modulus
        // typed below is the one value that can raise a message. Type 1 does not use slot 2.
        table.materialParam[0] = {1, 0.25, 3, 0, 0};
        editor.setValues({c.unitSystem, table});
        OpenAndActivate(editor);
        Type(editor.field(0), c.modulus);
        Press(editor.okButton());
        EXPECT_EQ(localPrompt.texts(), std::vector<std::string>{c.warning});
        // Unlike the refusals above, this message does not stop OK: the form closes and the value
        // is stored as typed.
        EXPECT_EQ(editor.result(), kFormOk);
        EXPECT_EQ(editor.values().table.materialParam[0][0], c.modulus.toDouble());
    }
}

}  // namespace
}  // namespace quarvex
