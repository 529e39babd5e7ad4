/*
 * Checks the rules behind the input boxes of the coal pages through plain function calls: range
 * checks, the choice of the current set, the values shown for it, and the texts for each unit
 * system. A range check returns an empty result for an acceptable value, and otherwise a message
 * with its caption and a replacement text. Sets build on one another, so the choice of a set looks
 * at the last material number of the set before it.
 */
#include "core/materials/CoalPageFields.h"
#include "core/materials/CoalPageTexts.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// The upper bounds themselves, 10 sets and 12 zones, are accepted. A refused value is replaced by
// the bound it crossed: 0 sets becomes 1 and 13 zones becomes 12.
TEST(CoalPageFields, CountBoxesRefuseValuesOutsideTheirRange)
{
    EXPECT_FALSE(CheckNumberOfSets(10));
    const auto sets = CheckNumberOfSets(0);
    ASSERT_TRUE(sets);
    EXPECT_EQ(sets->message, "        Value 0 is outside of input range.\n        Input range is: 1-10");
    EXPECT_EQ(sets->caption, "VLN Preprocessor Wizard");
    EXPECT_EQ(sets->resetText, "1");

    EXPECT_FALSE(CheckZonesPerSet(12));
    const auto zones = CheckZonesPerSet(13);
    ASSERT_TRUE(zones);
    EXPECT_EQ(zones->message, "        Value 13 is outside of input range.\n        Input range is: 1-12");
    EXPECT_EQ(zones->caption, "Material Models Parameters: Range Error");
    EXPECT_EQ(zones->resetText, "12");

    EXPECT_FALSE(CheckSeamNumber(2, 2));
    // Zero gets its own message, different from the one for a number above the seam count.
    EXPECT_EQ(CheckSeamNumber(0, 2)->message, "The input for the Seam Number must be an integer");
    EXPECT_EQ(CheckSeamNumber(3, 2)->message, "        Number of Seams Must be from 1 to 2");
    EXPECT_EQ(CheckSeamNumber(-1, 2)->caption, "Coal Wizard: Range Error");

    EXPECT_FALSE(CheckCurrentSet(3, 3));
    EXPECT_EQ(CheckCurrentSet(4, 3)->message, "        Value 4 outside input range.\n        Input range is: 1-3");

    // The width is the first argument. A square pillar is accepted, so only a length below the
    // width warns.
    EXPECT_EQ(PillarLengthWarning(60, 40), "Pillar Length Should be Greater Than Pillar Width");
    EXPECT_FALSE(PillarLengthWarning(60, 60));
}

TEST(CoalPageFields, ASetWithoutPredecessorFallsBackSetBySet)
{
    // Set 1 ends at material 9, and 0 marks a set not yet defined. Set 3 needs set 2, which is
    // missing, so set 2 is chosen with one message; it needs only set 1. With nothing defined the
    // choice falls from 3 to 2 to 1, with one message a step.
    const std::array<int32_t, kMaxSets> ends{9, 0, 0};
    const CurrentSetChoice third = ChooseCurrentSet(3, ends);
    EXPECT_EQ(third.setNumber, 2);
    EXPECT_EQ(third.messages, std::vector<std::string>{"Please define the materials for set # 2 "});
    const CurrentSetChoice fromEmpty = ChooseCurrentSet(3, {});
    EXPECT_EQ(fromEmpty.setNumber, 1);
    EXPECT_EQ(fromEmpty.messages.size(), 2u);
    EXPECT_EQ(ChooseCurrentSet(2, ends).messages.size(), 0u);

    EXPECT_EQ(SetCoreNumber(1, ends), 1);
    // A set starts right after the last material of the set before it: 9 + 1 = 10.
    EXPECT_EQ(SetCoreNumber(2, ends), 10);
}

TEST(CoalPageFields, ChosenSetShowsItsRecordOrThePagesValues)
{
    // The page has 6 zones, the stored record 3 and a blank record leads to 4, so the zone count
    // alone tells which source was used.
    const SetShown page{2, 300000, 0, 900, 6};
    EpSet stored;
    stored.epSeamNumber = 1;
    stored.epCoalModulus = 250000;
    stored.epCoalStrength = 800;
    stored.epYieldZones = 3;
    const SetShown fromRecord = ShownSet(false, page, ShownOf(stored));
    EXPECT_EQ(fromRecord.coalModulus, 250000);
    EXPECT_EQ(fromRecord.zones, 3);
    // A blank record counts as not defined: the zones go to 4 instead of the page's 6, while the
    // page's seam number 2 is kept.
    EXPECT_EQ(ShownSet(false, page, ShownOf(EpSet{})).zones, 4);
    EXPECT_EQ(ShownSet(false, page, ShownOf(SsSet{})).seamNumber, 2);
    // With the flag set, the page's own values win even over a stored record.
    EXPECT_EQ(ShownSet(true, page, ShownOf(stored)).zones, 6);
}

TEST(CoalPageTexts, LabelsAndAlternativesFollowTheUnitSystem)
{
    EXPECT_STREQ(ElasticPlasticLabelsOf(1).thickness, "Extraction Thickness (ft)");
    EXPECT_STREQ(StrainSofteningLabelsOf(1).thickness, "Extraction Thickness ( ft )");
    EXPECT_STREQ(ElasticPlasticLabelsOf(3).plasticModulus, "Plastic Modulus ( MPa )");
    EXPECT_STREQ(StrainSofteningLabelsOf(2).pillarLength, "Pillar Length ( m )");

    // The first argument is the unit system, the second the alternative: 0 default, 1 specified, 2
    // calculated.
    const SofteningAlternative calculated = SofteningAlternativeOf(2, 2);
    EXPECT_TRUE(calculated.pillarEnabled);
    EXPECT_TRUE(calculated.dropEnabled);
    EXPECT_FALSE(calculated.strengthEnabled);
    EXPECT_EQ(calculated.pillarWidth, "18");
    EXPECT_EQ(calculated.strengthDrop, "30");
    EXPECT_EQ(calculated.coalModulus, "2070000000");
    EXPECT_EQ(calculated.coalStrength, "6200000");

    // "Default Value" empties the pillar and leaves the drop as it was.
    const SofteningAlternative defaults = SofteningAlternativeOf(1, 0);
    EXPECT_FALSE(defaults.pillarEnabled || defaults.strengthEnabled || defaults.dropEnabled);
    EXPECT_EQ(defaults.pillarLength, "0");
    EXPECT_FALSE(defaults.strengthDrop);
    EXPECT_EQ(defaults.paramB, "1.2799");

    const SofteningAlternative specified = SofteningAlternativeOf(3, 1);
    EXPECT_TRUE(specified.strengthEnabled && specified.pillarEnabled);
    EXPECT_FALSE(specified.dropEnabled);
    EXPECT_EQ(specified.pillarWidth, "60");
}

}  // namespace
}  // namespace quarvex
