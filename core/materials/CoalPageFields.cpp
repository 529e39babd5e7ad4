/*
 * Decides which numbers a coal page's count boxes accept and which set the page shows. The checks
 * change no page state: they return nothing for a good value, or a refusal that carries the box,
 * message, reset text and caption. The set functions work on setEnd, which holds the last material
 * number of set n at index n - 1, with 0 for a set that has no end yet.
 */
#include "core/materials/CoalPageFields.h"

#include "core/materials/WizardTexts.h"

namespace quarvex {

FieldCheck<CoalPageField> CheckNumberOfSets(int value)
{
    if (value >= 1 && value <= kMaxSets)
        return std::nullopt;
    // The upper limit in this text is written out, so it has to be kept in step with kMaxSets.
    return FieldRefusal<CoalPageField>{
        CoalPageField::NumberOfSets,
        FormattedText("        Value %i is outside of input range.\n        Input range is: 1-10", value), "1",
        kWizardCaption, PromptIcon::Error};
}

FieldCheck<CoalPageField> CheckZonesPerSet(int value)
{
    constexpr int kMaxZones = 12;
    if (value >= 1 && value <= kMaxZones)
        return std::nullopt;
    return FieldRefusal<CoalPageField>{
        CoalPageField::ZonesPerSet,
        FormattedText("        Value %i is outside of input range.\n        Input range is: 1-%i", value, kMaxZones),
        std::to_string(kMaxZones), kZonesRangeCaption, PromptIcon::Error};
}

FieldCheck<CoalPageField> CheckSeamNumber(int value, int seamCount)
{
    // Tested before the range, since 0 would otherwise get the range message below.
    if (value == 0)
        return FieldRefusal<CoalPageField>{CoalPageField::SeamNumber,
                                           "The input for the Seam Number must be an integer", "1", kDefaultCaption};
    if (value < 1 || value > seamCount)
        return FieldRefusal<CoalPageField>{CoalPageField::SeamNumber,
                                           FormattedText("        Number of Seams Must be from 1 to %i", seamCount),
                                           "1", kCoalRangeCaption};
    return std::nullopt;
}

FieldCheck<CoalPageField> CheckCurrentSet(int value, int numberOfSets)
{
    if (value >= 1 && value <= numberOfSets)
        return std::nullopt;
    return FieldRefusal<CoalPageField>{
        CoalPageField::CurrentSet,
        FormattedText("        Value %i outside input range.\n        Input range is: 1-%i", value, numberOfSets), "1",
        kCoalRangeCaption};
}

std::optional<std::string> PillarLengthWarning(double pillarWidth, double pillarLength)
{
    if (pillarWidth > pillarLength)
        return "Pillar Length Should be Greater Than Pillar Width";
    return std::nullopt;
}

CurrentSetChoice ChooseCurrentSet(int requested, const std::array<int32_t, kMaxSets>& setEnd)
{
    CurrentSetChoice choice;
    // Clamped first so that the index in the loop stays inside setEnd.
    int set = requested < 1 ? 1 : requested > kMaxSets ? kMaxSets : requested;
    // Index set - 2 is the set before. With only set 1 ended, a request for set 4 reports sets 3
    // and 2, in that order, and settles on set 2. Set 1 needs no predecessor and ends the search.
    while (set > 1 && setEnd[static_cast<std::size_t>(set - 2)] == 0) {
        choice.messages.push_back(FormattedText("Please define the materials for set # %i ", set - 1));
        --set;
    }
    choice.setNumber = set;
    return choice;
}

int SetCoreNumber(int setNumber, const std::array<int32_t, kMaxSets>& setEnd)
{
    if (setNumber <= 1 || setNumber > kMaxSets)
        return 1;
    // If set 2 ends at material 9, the core of set 3 is material 10.
    return setEnd[static_cast<std::size_t>(setNumber - 2)] + 1;
}

SetShown ShownSet(bool tableEmpty, const SetShown& page, const SetShown& record)
{
    // The empty table is tested first, so a record left from earlier is not shown while no
    // material exists.
    if (tableEmpty)
        return page;
    // Seam number 0 marks a record that holds no set.
    if (record.seamNumber != 0)
        return record;
    SetShown shown = page;
    shown.zones = 4;
    return shown;
}

SetShown ShownOf(const EpSet& record)
{
    // The order follows the members of SetShown; the third value is the page's second property.
    return {record.epSeamNumber, record.epCoalModulus, record.epPlasticModulus, record.epCoalStrength,
            record.epYieldZones};
}

SetShown ShownOf(const SsSet& record)
{
    return {record.ssSeamNumber, record.ssCoalModulus, record.ssResidualStrainFactor, record.ssCoalStrength,
            record.ssYieldZones};
}

}  // namespace quarvex
