/*
 * Checks where a new material set goes in the table and which questions must be answered before it
 * may go there. PlaceSet turns a zone count, a set number and the existing set ends into a range
 * of materials. DecideSetPlacement then compares that range with what the page already holds, asks
 * about overwriting and raising the count, and returns either a plan with the new material count
 * or nothing. It leaves the page's count alone, so the caller has to apply the plan.
 */
#include "core/materials/SetDefinition.h"
#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using Ends = std::array<int32_t, kMaxSets>;
constexpr PromptAnswer Yes = PromptAnswer::Yes;
constexpr PromptAnswer No = PromptAnswer::No;

// The expected texts are full literals, so any change in wording, spacing or set number fails the
// comparison.
const std::string kOverwrite = "The Set # 1 or other material type have been defined before. Do you want to overwrite?";
const std::string kTooMany = "The total number of defined In-Seam material in Quarvex4.0 should be less than 52";
const std::string kRowChanged = "Set definition was changed and other material's sets could be affected--- Continue?";

TEST(SetPlacement, SetsFollowEachOther)
{
    struct Case {
        int zones, setNumber;
        Ends ends;
        bool definedBefore;
        int base, first, last;
    };
    // The base is the end of the preceding set, or 0 for set 1, and a set counts as defined before
    // when its own end is nonzero. In the last case set 3 starts over from 16, not from its old
    // end 20, and needs 2 * 12 + 1 = 25 materials, so it ends at 41.
    const Case cases[] = {
        {4, 1, {}, false, 0, 1, 9},
        {3, 2, {9}, false, 9, 10, 16},
        {5, 1, {9, 16}, true, 0, 1, 11},
        {12, 3, {9, 16, 20}, true, 16, 17, 41},
    };
    for (const Case& c : cases) {
        const SetPlacement p = PlaceSet(c.zones, c.setNumber, c.ends);
        EXPECT_EQ(p.definedBefore, c.definedBefore);
        EXPECT_EQ(p.base, c.base);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.last, c.last);
        EXPECT_EQ(p.required(), 2 * c.zones + 1);
    }
}

// A page whose first `defined` materials are counted coal materials (and
// whose set 1, if any, ends at setOneEnd).
CoalPage PageWith(int defined, int materialCount, int setOneEnd = 0)
{
    CoalPage page;
    page.elementWidth = 5;
    // This is the number of materials the model allows, which may be larger than the number
    // defined in the rows below.
    page.table.materialCount = materialCount;
    for (int i = 0; i < defined; ++i) {
        page.table.materialType[static_cast<std::size_t>(i)] = i == 0 ? 1 : 3;
        // A nonzero strength in slot 0 is what makes the zone rows count as defined.
        page.table.materialParam[static_cast<std::size_t>(i)][0] = 1000;
    }
    // The counts are derived from the rows, so this has to follow the loop that fills them.
    RecountTable(page.table);
    // The set end is independent of the number of defined rows, which lets a case describe a set
    // whose materials are not counted.
    if (setOneEnd) {
        page.sets.materialSetEnd[0] = setOneEnd;
        page.sets.materialSetFirst[0] = 1;
        page.sets.materialSetLast[0] = setOneEnd;
    }
    return page;
}

TEST(SetPlacement, CapacityAndOverwriteDecisions)
{
    struct Case {
        const char* name;
        CoalPage page;
        int setNumber, zones;
        std::vector<PromptAnswer> answers;
        std::vector<std::string> texts;  // every message and question, in order
        int materialCount;               // 0: refused
    };
    const std::string ask26 =
        "A total of 26 material models are presently allowed,  20 material models have already been defined, and  9 "
        "additional material models are required for this action.   --Continue?";
    const std::string raise26 =
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 26 to 29.   --Continue?";
    const std::string overwrite2 =
        "The Set # 2 or other material type have been defined before. Do you want to overwrite?";
    // The count needed is the defined materials plus the new ones, less those of the same set when
    // it is replaced. FreshSetInRoom needs 9 + 9 = 18 of 20, so nothing is asked. RaisesTheCount
    // needs 20 + 9 = 29 of 26 and asks twice. OverwriteSameSet needs 9 - 9 + 9 = 9, so the
    // overwrite question is enough.
    const Case cases[] = {
        {"FreshSetInRoom", PageWith(9, 20, 9), 2, 4, {}, {}, 20},
        {"RaisesTheCount", PageWith(20, 26, 20), 2, 4, {Yes, Yes}, {ask26, raise26}, 29},
        {"KeepsTheCount", PageWith(20, 26, 20), 2, 4, {No}, {ask26}, 0},
        {"RefusesTheRaise", PageWith(20, 26, 20), 2, 4, {Yes, No}, {ask26, raise26}, 0},
        {"OverwriteDeclined",
         PageWith(9, 9, 9),
         1,
         4,
         {No},
         {kOverwrite, "Set Material Model not Overwrited. Operation Canceled."},
         0},
        {"OverwriteSameSet", PageWith(9, 9, 9), 1, 4, {Yes}, {kOverwrite}, 9},
        // 30 defined + 25 is more than 52, 27 + 25 is exactly 52.
        {"AboveFiftyTwo", PageWith(30, 30, 5), 2, 12, {Yes}, {overwrite2, kTooMany}, 0},
        {"ExactlyFiftyTwo",
         PageWith(27, 27, 5),
         2,
         12,
         {Yes, Yes, Yes},
         {overwrite2,
          "A total of 27 material models are presently allowed,  27 material models have already been defined, and  "
          "25 additional material models are required for this action.   --Continue?",
          "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 27 to 52.   --Continue?"},
         52},
        // Materials without strength do not count, yet the set ends add up:
        // a set past material 52 is refused before anything is asked.
        {"PastTheTable", PageWith(1, 45, 45), 2, 4, {}, {kTooMany}, 0},
    };
    for (const Case& c : cases) {
        CoalPage page = c.page;
        // Questions without a scripted answer get a No, so an unexpected question shows up both as
        // an extra text and as a refusal.
        ScriptedPrompt prompt(No);
        // Scripted answers queue up, so adding them one at a time keeps their order.
        for (PromptAnswer a : c.answers)
            prompt.script({a});
        // An empty plan means refused, which the table records as a count of 0.
        const auto plan = DecideSetPlacement(prompt, page, PlaceSet(c.zones, c.setNumber, page.sets.materialSetEnd));
        EXPECT_EQ(prompt.texts(), c.texts) << c.name;
        EXPECT_EQ(plan ? plan->materialCount : 0, c.materialCount) << c.name;
        EXPECT_EQ(page.table.materialCount, c.page.table.materialCount) << c.name << ": deciding changes no count";
    }
}

TEST(SetPlacement, OverwritingOtherMaterialsSubtractsNoSetThatIsNotThere)
{
    // Three gob materials from the editor, no set rows: overwriting them
    // with a 9-material set needs 3 + 9 materials, not 2 + 9.
    CoalPage page = PageWith(0, 3);
    // These rows are written after PageWith has recounted the table. The 3 defined materials
    // expected in the message must therefore come from the rows themselves, not from the counts
    // stored earlier.
    for (int i = 0; i < 3; ++i) {
        page.table.materialType[static_cast<std::size_t>(i)] = 5;
        page.table.materialParam[static_cast<std::size_t>(i)][0] = 100;
    }
    ScriptedPrompt prompt(Yes);
    const auto plan = DecideSetPlacement(prompt, page, PlaceSet(4, 1, page.sets.materialSetEnd));
    ASSERT_TRUE(plan);
    // No set end exists, so there is no earlier set whose size could be taken off.
    EXPECT_EQ(plan->materialCount, 12);
    // Index 1 is the capacity question; the overwrite question comes before it.
    EXPECT_EQ(prompt.texts()[1],
              "A total of 3 material models are presently allowed,  3 material models have already been defined, and  "
              "9 additional material models are required for this action.   --Continue?");
}

TEST(SetPlacement, CountAlsoCoversTheSetsOwnEnd)
{
    // Set 1 holds materials without strength, so only its core counts; set
    // 2 still ends at 18 and needs all 18 materials in the model.
    CoalPage page = PageWith(1, 9, 9);
    ScriptedPrompt prompt(Yes);
    const auto plan = DecideSetPlacement(prompt, page, PlaceSet(4, 2, page.sets.materialSetEnd));
    ASSERT_TRUE(plan);
    // Counting defined materials alone would give 1 + 9 = 10, but the set runs from 10 to 18. The
    // larger number wins, otherwise the set would end past the model's material count.
    EXPECT_EQ(plan->materialCount, 18);
    EXPECT_EQ(prompt.texts().back(),
              "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 9 to 18.   --Continue?");
}

}  // namespace
}  // namespace quarvex
