/*
 * Checks how the five slots of a material become labelled edit fields and are read back, how an
 * edited table returns to the model, and how the summary rows are built. The material type decides
 * which slots are in use, while the unit system shows only in the labels. Edits are made on the
 * copy that MaterialTableOf returns, and ApplyEditedMaterials writes them back.
 */
#include "core/materials/MaterialFields.h"
#include "core/materials/MaterialSummary.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(MaterialFields, LabelsFollowTheTypeAndTheUnitSystem)
{
    using Labels = std::array<std::string, kMaterialSlots>;
    // An empty label marks a slot the type does not use: type 1 has two fields, type 3 has four,
    // and type 0 has none.
    EXPECT_EQ(FieldLabels(1, 0), (Labels{"Elastic Modulus (psi)", "Poisson's Ratio", "", "", ""}));
    EXPECT_EQ(FieldLabels(3, 2),
              (Labels{"Peak Stress (Pa)", "Peak Strain", "Plastic Modulus (Pa)", "Poisson's Ratio", ""}));
    EXPECT_EQ(FieldLabels(5, 3)[2], "Peak Vertical Stress (MPa)");
    EXPECT_EQ(FieldLabels(4, 1)[2], "Hardening Modulus (psi)");
    EXPECT_EQ(FieldLabels(0, 0), Labels{});
    EXPECT_EQ(MaterialTypeTitle(6), "Linear Elastic for Gob");
}

TEST(MaterialFields, StoringParsesOnlyTheFieldsOfTheType)
{
    // An elastic-plastic material keeps its fifth slot (the initial modulus
    // set when its first two fields are left).
    MaterialSlots slots{1, 2, 3, 4, 5};
    // Parsing takes the number at the start of the text, so a leading blank is skipped and
    // "0.33abc" gives 0.33. The "77" is ignored because type 3 has only four fields.
    StoreFields(3, {"900", " 0.003", "0", "0.33abc", "77"}, slots);
    EXPECT_EQ(slots, (MaterialSlots{900, 0.003, 0, 0.33, 5}));
    // Continues with the slots stored above. Type 6 reads three fields, text without a number
    // becomes 0, and 0.33 and 5 stay from before.
    StoreFields(6, {"1e5", "x", "4", "9", "9"}, slots);
    EXPECT_EQ(slots, (MaterialSlots{1e5, 0, 4, 0.33, 5}));
    StoreFields(0, {"1", "1", "1", "1", "1"}, slots);
    EXPECT_EQ(slots[0], 1e5);
}

TEST(MaterialFields, LeavingTheFirstFieldsSetsTheFifthSlotOfYieldingTypes)
{
    // The fifth slot is the plain quotient of the first two fields, such as 100 / 4 = 25 for type
    // 5. A zero divisor or another type gives an empty result, so the slot is not set.
    EXPECT_EQ(FifthSlotOnLeavingFields(3, 900, 0.003), 900 / 0.003);
    EXPECT_EQ(FifthSlotOnLeavingFields(5, 100, 4), 25);
    EXPECT_FALSE(FifthSlotOnLeavingFields(3, 900, 0));
    EXPECT_FALSE(FifthSlotOnLeavingFields(2, 900, 0.003));
}

TEST(MaterialFields, OkCopiesTheTableBackAndCountsOneCoalMaterialAtLeast)
{
    ModelRecord model;
    model.materialCount = 2;
    // Set so that the test can see that applying the table leaves the gob count alone.
    model.gobCount = 7;
    MaterialTable edited = MaterialTableOf(model);
    edited.materialType[1] = 6;
    edited.materialParam[1] = {1e5, 0.3, 4, 0, 0};
    ApplyEditedMaterials(edited, model);
    EXPECT_EQ(model.materialType[1], 6);
    EXPECT_EQ(model.materialParam[1][2], 4);
    // The count is raised to 1 when it is lower, while the 5 set below stays as it is.
    EXPECT_EQ(model.coalMaterialCount, 1);
    EXPECT_EQ(model.gobCount, 7);
    model.coalMaterialCount = 5;
    ApplyEditedMaterials(edited, model);
    EXPECT_EQ(model.coalMaterialCount, 5);
}

TEST(MaterialFields, MaterialNumberOutsideTheCountIsRefused)
{
    EXPECT_FALSE(MaterialNumberRefusal(26, 26));
    EXPECT_EQ(MaterialNumberRefusal(27, 26), "Invalid Entry! Valid Range is 1  to  26 ");
    EXPECT_EQ(MaterialNumberRefusal(0, 26), "Invalid Entry! Valid Range is 1  to  26 ");
    // An empty optional stands for an entry without a number and gets the same range message as 0
    // or 27.
    EXPECT_EQ(MaterialNumberRefusal(std::nullopt, 3), "Invalid Entry! Valid Range is 1  to  3 ");
}

TEST(MaterialSummary, RowsShowTheCallersCountWithCodesTypesAndParameters)
{
    MaterialTable table;
    table.materialCount = 26;
    table.materialType[0] = 1;
    table.materialParam[0] = {2070000000, 0.33, 0, 0, 0};
    table.materialType[1] = 2;
    table.materialType[2] = 3;
    table.materialType[25] = 5;
    table.materialType[30] = 1;  // beyond the count: not shown

    const auto rows = MaterialSummaryRows(table);
    // Must stop the test on a mismatch, as the lines below index up to row 25.
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0].cells[0], "1");
    EXPECT_EQ(rows[0].cells[1], "A");
    EXPECT_EQ(rows[0].cells[2], "COAL");
    EXPECT_EQ(rows[0].cells[3], "LINEAR ELASTIC");
    // Each parameter is right-aligned in 12 characters, and cells 4 to 8 hold the five slots in
    // order.
    EXPECT_EQ(rows[0].cells[4], "    2.07e+09");
    EXPECT_EQ(rows[0].cells[5], "        0.33");
    EXPECT_EQ(rows[0].typeColour, (Rgb{255, 0, 0}));
    EXPECT_EQ(rows[1].typeColour, rows[2].typeColour);
    EXPECT_EQ(rows[25].cells[1], "Z");
    EXPECT_EQ(rows[25].cells[2], "GOB");
    EXPECT_EQ(rows[25].cells[3], "STRAIN HARDENING");
    EXPECT_EQ(rows[25].typeColour, (Rgb{0, 255, 0}));

    const SummaryRow& undefined = rows[3];
    EXPECT_EQ(undefined.cells[2], "");
    EXPECT_EQ(undefined.cells[3], "NOT DEFINED");
    EXPECT_EQ(undefined.cells[8], "           0");
    // A row without a type has no colour, though its parameters are still printed as zeros.
    EXPECT_FALSE(undefined.typeColour);
}

}  // namespace
}  // namespace quarvex
