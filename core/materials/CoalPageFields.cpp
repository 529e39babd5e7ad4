#include "core/materials/CoalPageFields.h"

#include "core/materials/WizardTexts.h"

namespace quarvex {

std::optional<FieldRefusal> CheckNumberOfSets(int value)
{
    if (value >= 1 && value <= kMaxSets)
        return std::nullopt;
    return FieldRefusal{FormattedText("        Value %i is outside of input range.\n        Input range is: 1-10", value),
                        kWizardCaption, PromptIcon::Error, 1};
}

std::optional<FieldRefusal> CheckZonesPerSet(int value)
{
    constexpr int kMaxZones = 12;
    if (value >= 1 && value <= kMaxZones)
        return std::nullopt;
    return FieldRefusal{
        FormattedText("        Value %i is outside of input range.\n        Input range is: 1-%i", value, kMaxZones),
        kZonesRangeCaption, PromptIcon::Error, kMaxZones};
}

std::optional<FieldRefusal> CheckSeamNumber(int value, int seamCount)
{
    if (value == 0)
        return FieldRefusal{"The input for the Seam Number must be an integer", kDefaultCaption, PromptIcon::None, 1};
    if (value < 1 || value > seamCount)
        return FieldRefusal{FormattedText("        Number of Seams Must be from 1 to %i", seamCount), kCoalRangeCaption,
                            PromptIcon::None, 1};
    return std::nullopt;
}

std::optional<FieldRefusal> CheckCurrentSet(int value, int numberOfSets)
{
    if (value >= 1 && value <= numberOfSets)
        return std::nullopt;
    return FieldRefusal{
        FormattedText("        Value %i outside input range.\n        Input range is: 1-%i", value, numberOfSets),
        kCoalRangeCaption, PromptIcon::None, 1};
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
    int set = requested < 1 ? 1 : requested > kMaxSets ? kMaxSets : requested;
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
    return setEnd[static_cast<std::size_t>(setNumber - 2)] + 1;
}

SetShown ShownSet(bool tableEmpty, const SetShown& page, const SetShown& record)
{
    if (tableEmpty)
        return page;
    if (record.seamNumber != 0)
        return record;
    SetShown shown = page;
    shown.zones = 4;
    return shown;
}

SetShown ShownOf(const EpSet& record)
{
    return {record.epSeamNumber, record.epCoalModulus, record.epPlasticModulus, record.epCoalStrength,
            record.epYieldZones};
}

SetShown ShownOf(const SsSet& record)
{
    return {record.ssSeamNumber, record.ssCoalModulus, record.ssResidualStrainFactor, record.ssCoalStrength,
            record.ssYieldZones};
}

}  // namespace quarvex
