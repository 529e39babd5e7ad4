/*
 * Applies yield zones to small grids drawn as rows of codes and compares the whole picture, so
 * each expected grid shows which cells took a core, side or corner material. A model is given a
 * range of coal materials, the rows become a plane that is changed in place, and the plane is
 * turned back into rows. Messages go to a scripted prompt, which also decides whether the zones
 * are made. The count of usable coal materials is checked separately at the end.
 */
#include "core/grid/YieldZones.h"

#include "core/prompt/ScriptedPrompt.h"
#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

using testing::CoalModel;
using testing::PlaneOf;
using testing::RowsOf;
using Rows = std::vector<std::string>;

// The range is given in material numbers from 1, which stand for codes: 1 to 26 are 'A' to 'Z' and
// 27 to 52 are 'a' to 'z'. The first one is the core.
ModelRecord ModelWithSet(int coal, int first, int last)
{
    ModelRecord model = CoalModel(coal, coal);
    model.materialSetFirst[0] = first;
    model.materialSetLast[0] = last;
    return model;
}

// Works on a plane of its own and returns it as rows, so the caller's grid stays available for
// comparison. Progress is recorded where a test passes a list.
Rows Apply(const ModelRecord& model, const Rows& grid, ScriptedPrompt& prompt, std::vector<int>* progress = nullptr)
{
    CharMatrix plane = PlaneOf(grid);
    ApplyYieldZone(plane, model, 1, prompt, [&](int percent) {
        if (progress)
            progress->push_back(percent);
    });
    return RowsOf(plane);
}

TEST(YieldZones, SixBySixBlockGetsTwoRingsAroundACentre)
{
    ScriptedPrompt prompt;
    std::vector<int> progress;
    const Rows result =
        Apply(ModelWithSet(5, 1, 5),
              {"11111111", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "11111111"}, prompt,
              &progress);
    // Five materials make a core and two zones of a side and a corner each. The outer ring takes D
    // with E at its corners, the next ring B with C, and the 2 by 2 centre keeps A.
    EXPECT_EQ(result,
              (Rows{"11111111", "1EDDDDE1", "1DCBBCD1", "1DBAABD1", "1DBAABD1", "1DCBBCD1", "1EDDDDE1", "11111111"}));
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text,
              "Current number of COAL models suffice for 1 core and 2 zones in the range A - E,  --Continue?");
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Preprocessor");
    EXPECT_EQ(progress, (std::vector<int>{66, 100}));
}

TEST(YieldZones, LShapedPillarHasSideCellAtItsConcaveCorner)
{
    ScriptedPrompt prompt;
    const Rows result =
        Apply(ModelWithSet(3, 1, 3),
              {"11111111", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAA1111", "1AAA1111", "1AAA1111", "11111111"}, prompt);
    // The cell where the arms meet has coal to its right and below and touches the rib only
    // diagonally, so it takes side code B. The outward corners, with rib on two adjoining sides,
    // take C.
    EXPECT_EQ(result,
              (Rows{"11111111", "1CBBBBC1", "1BAAAAB1", "1BABBBC1", "1BAB1111", "1BAB1111", "1CBC1111", "11111111"}));
}

TEST(YieldZones, GridEdgeIsNoRib)
{
    ScriptedPrompt prompt;
    // The cells on the top and left edges keep A, since what lies outside the grid does not bound
    // them. Zones form only along the 1s on the right and at the bottom.
    EXPECT_EQ(Apply(ModelWithSet(3, 1, 3), {"AAA1", "AAA1", "AAA1", "1111"}, prompt),
              (Rows{"AAB1", "AAB1", "BBC1", "1111"}));
}

TEST(YieldZones, GobCodesBoundTheRibZoneAndOtherMaterialsDoNot)
{
    ModelRecord model = ModelWithSet(3, 1, 3);
    model.materialCount = 5;
    model.materialType[3] = 5;  // 'D' is gob
    model.materialType[4] = 1;  // 'E' is coal of another set
    ScriptedPrompt prompt;
    // The A beside gob 'D' becomes side code B, while the A beside coal 'E' stays core. The
    // columns run the full height of the grid, so no corner code appears.
    EXPECT_EQ(Apply(model, {"DAAE", "DAAE", "DAAE"}, prompt), (Rows{"DBAE", "DBAE", "DBAE"}));
}

// When a zone material is itself a bounding code, what a pass writes bounds
// the cells it visits later: the order top-left first becomes visible.
TEST(YieldZones, PassSeesItsOwnEarlierWrites)
{
    ModelRecord model = ModelWithSet(3, 1, 4);
    model.materialType[2] = 4;  // side material 'C' is of a gob type
    ScriptedPrompt prompt;
    // From left to right, the first A turns to C beside the 1, and each next A then has a bounding
    // C on its left, so the whole row changes.
    EXPECT_EQ(Apply(model, {"1AAAA"}, prompt), (Rows{"1CCCC"}));
    // Here the first three cells are visited while their right neighbour is still A. The C written
    // last comes too late to affect them.
    EXPECT_EQ(Apply(model, {"AAAA1"}, prompt), (Rows{"AAAC1"}));
}

TEST(YieldZones, LowerCaseMaterialsAreNamedByTheirCodes)
{
    ScriptedPrompt prompt(PromptAnswer::No);
    // Numbers 27 to 31 must be reported as a - e. The answer No then ends the command with a
    // message of its own.
    Apply(ModelWithSet(31, 27, 31), {"1a1"}, prompt);
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{
                  "Current number of COAL models suffice for 1 core and 2 zones in the range a - e,  --Continue?",
                  "Yield Zone not created"}));
}

TEST(YieldZones, StopsLeaveTheGridUnchanged)
{
    struct Case {
        const char* name;
        ModelRecord model;
        std::vector<std::string> messages;
    };
    const ModelRecord noCore = ModelWithSet(5, 0, 5);
    const ModelRecord beyondTable = ModelWithSet(5, 1, 60);
    ModelRecord notANumber = ModelWithSet(5, 1, 5);
    // Comparisons such as last > 52 are false for a NaN, so a range check made only of those would
    // let it through.
    notANumber.materialSetLast[0] = std::nan("");
    const Case cases[] = {
        {"one coal material", ModelWithSet(1, 1, 5), {" Insufficient Coal Material Models for Yield Zone Generation "}},
        {"core 0", noCore, {"Materials for this set are not defined"}},
        {"last beyond 52", beyondTable, {"Materials for this set are not defined"}},
        {"last not a number", notANumber, {"Materials for this set are not defined"}},
    };
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        const Rows grid{"111", "1A1", "111"};
        // A refused set must return the very grid that went in, even though the A in the middle is
        // bounded on all sides.
        EXPECT_EQ(Apply(c.model, grid, prompt), grid) << c.name;
        EXPECT_EQ(prompt.texts(), c.messages) << c.name;
    }
}

TEST(YieldZones, CoalCountRunsFromMaterialOneWhileCoal)
{
    struct Case {
        std::vector<int> types;
        std::vector<double> k0;
        int materialCount;
        int expected;
    };
    // Types 1 to 3 count as coal; 4 and 5 end the count. In the first case the coal after the gob
    // is therefore left out. In the second, the material with the zero parameter is skipped
    // without ending the count: materials 1 and 3 give 2.
    const Case cases[] = {
        {{1, 2, 3, 4, 1}, {1, 1, 1, 1, 1}, 5, 3},  // ends at the first gob
        {{1, 1, 1}, {1, 0, 1}, 3, 2},              // a zero first parameter is not counted
        {{3, 3, 3}, {1, 1, 1}, 2, 2},              // only up to materialCount
        {{5, 1, 1}, {1, 1, 1}, 3, 0},
    };
    for (const Case& c : cases) {
        ModelRecord model;
        model.materialCount = c.materialCount;
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            model.materialType[i] = c.types[i];
            model.materialParam[i][0] = c.k0[i];
        }
        EXPECT_EQ(CoalCount(model), c.expected);
    }
}

}  // namespace
}  // namespace quarvex
