// A value the input file cannot hold (infinite as typed, or infinite once
// feet become inches and megapascals pascals) used to be taken back and be
// written as "inf", which the next read turns into 0. OK refuses it; the
// limits are tested in core, here each refusal reaches its own field.

#include "support/GuiDriver.h"
#include "core/model/ModelOperations.h"
#include "gui/app/CommandIds.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using namespace testing;
using namespace command;

struct Case {
    const char* what;
    int unitSystem;
    const char* field;
    const char* typed;
    const char* message;  // nullptr: accepted
};

void ExpectOkRefuses(int formCommand, ModelRecord model, const Case& c)
{
    SCOPED_TRACE(c.what);
    model.unitSystem = c.unitSystem;
    ScriptedPrompt prompt;
    OpenedForm opened(formCommand, model, prompt);
    Type(Field(opened.form(), c.field), c.typed);
    Click(opened.form(), "OK");
    if (!c.message) {
        EXPECT_FALSE(opened.isOpen()) << ::testing::PrintToString(prompt.texts());
        return;
    }
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(opened.isOpen());
    EXPECT_EQ(QApplication::focusWidget(), Field(opened.form(), c.field));
}

TEST(UnwritableValues, SeamGeometryRefusesLengthsTheFileCannotHold)
{
    ModelRecord model;
    ApplyUnitDefaults(model);
    model.seamDepth[1] = 1500;
    model.seamThickness[1] = 6;
    const Case cases[] = {
        {"depth in feet", 1, "seamDepth", "1e308", "Seam One Depth is too large for the input file"},
        {"infinite thickness", 2, "seamThickness", "1e999", "Seam One Thickness is too large for the input file"},
        {"origin", 1, "seamOriginX", "-1e308", "Seam One X coordinate of Grid Origin is too large for the input file"},
        {"origin Y", 0, "seamOriginY", "1e400", "Seam One Y coordinate of Grid Origin is too large for the input file"},
        {"element width", 1, "elementWidth", "1e308", "Element Width is too large for the input file"},
    };
    for (const Case& c : cases)
        ExpectOkRefuses(kSeamGeometry, model, c);
}

TEST(UnwritableValues, RockMassRefusesAThicknessOrGradientTheFileCannotHold)
{
    ModelRecord model;
    ApplyUnitDefaults(model);
    const Case cases[] = {
        {"thickness in feet", 1, "laminationThickness", "1e308",
         "Lamination Thickness is too large for the input file"},
        {"gradient in MPa/m", 3, "verticalStressGradient", "1e305",
         "Vertical Stress Gradient is too large for the input file"},
    };
    for (const Case& c : cases)
        ExpectOkRefuses(kRockMass, model, c);
}

}  // namespace
}  // namespace quarvex
