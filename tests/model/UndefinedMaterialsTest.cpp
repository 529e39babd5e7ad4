/*
 * Checks that UndefinedMaterials returns the numbers, counted from 1, of materials whose type lies
 * outside 1 to 6, and that comparing two ModelRecords notices a change in nested tables and in
 * text.
 */
#include "core/model/UndefinedMaterials.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(UndefinedMaterials, ListsTheCountedMaterialsWithoutASolverType)
{
    ModelRecord m;
    m.materialCount = 10;
    // Types 1 to 6 are dealt out to the first nine slots; index 9 keeps its default and is
    // reported as material 10.
    for (int n = 0; n < 9; ++n)
        m.materialType[n] = 1 + n % 6;
    EXPECT_EQ(UndefinedMaterials(m), std::vector<int>{10}) << "the slot the file would write as type 0";

    // 7 and -1 lie just outside the valid types; indexes 2 and 4 are materials 3 and 5.
    m.materialType[2] = 7;
    m.materialType[4] = -1;
    m.materialType[9] = 6;
    m.materialType[10] = 0;  // not counted
    EXPECT_EQ(UndefinedMaterials(m), (std::vector<int>{3, 5}));

    m.materialType[2] = 3;
    m.materialType[4] = 5;
    EXPECT_TRUE(UndefinedMaterials(m).empty());
}

TEST(UndefinedMaterials, ACountOutsideTheTableLooksAtTheTableOnly)
{
    ModelRecord m;
    m.materialType.fill(2);
    m.materialCount = 60;
    EXPECT_TRUE(UndefinedMaterials(m).empty());
    // Index 51 is the last of the 52 slots, so a count of 60 must stop there.
    m.materialType[51] = 0;
    EXPECT_EQ(UndefinedMaterials(m), std::vector<int>{52});
    m.materialCount = -3;
    EXPECT_TRUE(UndefinedMaterials(m).empty());
}

TEST(ModelRecordComparison, TellsAnUntouchedRecordFromAChangedOne)
{
    const ModelRecord before;
    ModelRecord after = before;
    EXPECT_EQ(after, before);
    after.ssSet[9].ssParamB = 1e-12;
    EXPECT_NE(after, before) << "a set record deep in the table";
    after = before;
    after.gob[51].gobSeamDepth = 2;
    EXPECT_NE(after, before);
    after = before;
    after.projectFolder += "x";
    EXPECT_NE(after, before);
}

}  // namespace
}  // namespace quarvex
