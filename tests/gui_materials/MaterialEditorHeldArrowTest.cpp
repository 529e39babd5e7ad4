// A refused material met by a held scroll-bar arrow: the refusal is shown
// once and the editor stays on the material, however long the arrow is held.
#include "support/MaterialEditorDriver.h"
#include "support/HoldArrow.h"

namespace quarvex {
namespace {

using namespace testing;

TEST_F(MaterialEditorTest, HeldArrowOnARefusedMaterialShowsOneBoxAndStays)
{
    MaterialTable table;
    table.materialCount = 3;
    table.materialType[0] = 1;
    table.materialParam[0] = {3e5, 0.5, 0, 0, 0};
    openOn(table);

    HoldArrow(form.scrollBar(), true);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Poisson's Ratio must be greater than Zero but less than 0.5"});
    EXPECT_EQ(form.currentMaterial(), 1);
    EXPECT_EQ(form.scrollBar()->value(), 1);
    EXPECT_EQ(form.numberBox()->text(), "1");

    // Once mended, the next click moves exactly one material.
    Type(form.field(1), "0.25");
    prompt.clear();
    HoldArrow(form.scrollBar(), true, 50);
    EXPECT_TRUE(prompt.texts().empty());
    EXPECT_EQ(form.currentMaterial(), 2);
}

}  // namespace
}  // namespace quarvex
