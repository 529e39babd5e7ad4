#include "core/model/LocalMineStiffnessChecks.h"

#include "core/materials/WizardTexts.h"
#include "core/model/NumberText.h"
#include "core/model/OneBased.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace quarvex {
namespace {

using LocalMineStiffnessRefusal = FieldRefusal<LocalMineStiffnessField>;

bool CountInRange(int count) { return count >= 1 && count <= kMaxPillars; }

bool OnTheGrid(int value, int maximum) { return value >= 1 && value <= maximum; }

}  // namespace

FieldCheck<LocalMineStiffnessField> CheckPillarCount(const LocalMineStiffnessValues& values)
{
    constexpr auto field = LocalMineStiffnessField::PillarCount;
    if (values.lmsPillarCount <= 0)
        return LocalMineStiffnessRefusal{field, "", "1"};
    if (values.lmsPillarCount > kMaxPillars)
        return LocalMineStiffnessRefusal{
            field, "The input for the Number of Pillars must be an integer and between 1 to 5.", "1"};
    return std::nullopt;
}

FieldCheck<LocalMineStiffnessField> CheckCurrentPillar(int pillar, const LocalMineStiffnessValues& values)
{
    constexpr auto field = LocalMineStiffnessField::CurrentPillar;
    if (pillar == 0)
        return LocalMineStiffnessRefusal{field, "The input for the Current Pillar Number must be an integer", "1"};
    // A count beyond five (from a damaged model) must not reach past the pairs.
    if (pillar < 1 || pillar > std::min(values.lmsPillarCount, kMaxPillars))
        return LocalMineStiffnessRefusal{field,
                                         FormatInt("Number of Pillars must be between 1 to %i ", values.lmsPillarCount),
                                         "1", "Local Mine Stiffness Dialog Error:", PromptIcon::Error};
    // A pair still at (1, 1) counts as not placed yet.
    if (pillar > 1 && OneBased(values.lmsPillarX, pillar - 1) == 1 && OneBased(values.lmsPillarY, pillar - 1) == 1)
        return LocalMineStiffnessRefusal{
            field, FormatInt("Please define the element coordinates for Pillar # %i ", pillar - 1),
            std::to_string(pillar - 1), kWizardCaption, PromptIcon::Error};
    return std::nullopt;
}

FieldCheck<LocalMineStiffnessField> CheckPillarCoordinate(LocalMineStiffnessField axis, std::string_view typed,
                                                          const LocalMineStiffnessValues& values)
{
    const bool isX = axis == LocalMineStiffnessField::PillarX;
    const std::string name = isX ? "X" : "Y";
    if (LeadingInt(typed) == 0)
        return LocalMineStiffnessRefusal{axis,
                                         "The input for the " + name +
                                             " Coordinate of one Element in Current Pillar Number must be an integer",
                                         "1"};
    // The value stored is the truncated real ("1e3" is 1000), so that is
    // what the range is checked on.
    const int maximum = isX ? values.gridColumns : values.gridRows;
    if (OnTheGrid(PillarCoordinateOf(typed), maximum))
        return std::nullopt;
    return LocalMineStiffnessRefusal{
        axis,
        FormatInt((name + " Coordinate of The Element in Current Pillar Must be between 1 to %i ").c_str(), maximum),
        "1", kWizardCaption, PromptIcon::Error};
}

int PillarCoordinateOf(std::string_view typed)
{
    const double value = LeadingReal(typed);
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX}));
}

int PillarOffTheGrid(const LocalMineStiffnessValues& values)
{
    if (!CountInRange(values.lmsPillarCount))
        return 0;
    for (int pillar = 1; pillar <= values.lmsPillarCount; ++pillar)
        if (!OnTheGrid(OneBased(values.lmsPillarX, pillar), values.gridColumns) ||
            !OnTheGrid(OneBased(values.lmsPillarY, pillar), values.gridRows))
            return pillar;
    return 0;
}

// The fields are checked as they are left, but a pair can still lie off the
// grid: the grid was made smaller since it was entered, or it belongs to a
// pillar not shown since the form opened. The file must not carry it.
FieldCheck<LocalMineStiffnessField> CheckLocalMineStiffness(const LocalMineStiffnessValues& values)
{
    if (!CountInRange(values.lmsPillarCount))
        return CheckPillarCount(values);
    const int pillar = PillarOffTheGrid(values);
    if (pillar == 0)
        return std::nullopt;
    // Refused as the field would be once the pillar is shown in it.
    for (LocalMineStiffnessField axis : {LocalMineStiffnessField::PillarX, LocalMineStiffnessField::PillarY}) {
        const auto& pairs = axis == LocalMineStiffnessField::PillarX ? values.lmsPillarX : values.lmsPillarY;
        if (auto refusal = CheckPillarCoordinate(axis, std::to_string(OneBased(pairs, pillar)), values))
            return refusal;
    }
    return std::nullopt;
}

}  // namespace quarvex
