#pragma once
// The number lines of the input file, each described once, field by field:
// the record member and its name, the printf item the file writes it with,
// what it measures and whether the file scales it. The reader, the writer,
// the scaling to and from file units, the unit conversion and the batch
// tool's JSON all walk these tables, so a field added here (and to the
// record) is read, written, scaled, converted and shown alike.
//
// Lines whose layout is not a fixed list (the counts line, the material
// lines, the set lines that name materials, the pillar line) are written
// by hand in InputLineFormats.cpp and read in InputTextLines.cpp and
// InputMaterialLines.cpp.

#include "core/io/LineFields.h"
#include "core/io/TextFormat.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quarvex {

// How the file holds a field that is scaled to file units, and whether it
// is scaled at all: some lengths and stresses are kept as entered.
enum class FileScaling {
    Scaled,     // feet written as inches, megapascals as pascals
    AsEntered,  // written in the model's own unit
};

// What a field's member can be: a real, an integer, a one-byte flag (0 or
// 1), and in the model record a per-seam array (the seam lines, the entry
// of the line's seam).
template <class Record>
struct FieldMember {
    using Type = std::variant<double Record::*, int32_t Record::*, uint8_t Record::*>;
};
template <>
struct FieldMember<ModelRecord> {
    using Type =
        std::variant<double ModelRecord::*, int32_t ModelRecord::*, uint8_t ModelRecord::*, SeamArray ModelRecord::*>;
};

// One field of a line.
template <class Record>
struct LineField {
    using Member = typename FieldMember<Record>::Type;

    const char* name;  // the member's name, as the batch tool's JSON gives it
    Member member;
    const char* item;  // the printf conversion, as the file writes it
    Quantity quantity = Quantity::Ratio;
    FileScaling scaling = FileScaling::Scaled;
    const char* after = ", ";  // the text the file puts after the field
    bool negated = false;      // a depth the file holds as an elevation
    bool everyDigit = false;   // written with the digits it needs to read back (width 12, 3 at least)
};

// A line: its fields in file order, after an optional kind mark (a fixed
// number in the first field that the reader does not trust). Integers of
// lines read as reals are read as reals and truncated, as those lines have
// always been read.
template <class Record, std::size_t N>
struct LineTable {
    std::array<LineField<Record>, N> fields;
    int kindMark = 0;  // written "%12d, " before the fields when not 0
    bool integersReadAsReals = false;

    // The file position of the first described field.
    constexpr int firstField() const { return kindMark != 0 ? 1 : 0; }
    constexpr int fieldCount() const { return firstField() + static_cast<int>(N); }
};

namespace input_line_detail {

constexpr char ConversionOf(std::string_view item) { return item.empty() ? '\0' : item.back(); }

// Each item converts the type its member holds: a real with f, g or e, an
// integer or flag with i or d.
template <class Record, std::size_t N>
constexpr bool ItemsMatchMembers(const LineTable<Record, N>& table)
{
    for (const LineField<Record>& f : table.fields) {
        const char c = ConversionOf(f.item);
        const bool real = c == 'f' || c == 'g' || c == 'e';
        const bool integer = c == 'i' || c == 'd';
        const bool holdsReal = !std::holds_alternative<int32_t Record::*>(f.member) &&
                               !std::holds_alternative<uint8_t Record::*>(f.member);
        if (holdsReal ? !real : !integer)
            return false;
        if ((f.quantity != Quantity::Ratio || f.negated || f.everyDigit) && !holdsReal)
            return false;
    }
    return true;
}

}  // namespace input_line_detail

// "%12g, %12g, %12g, %3i, %3i, %3i": the seam count is written as held.
inline constexpr LineTable<ModelRecord, 6> kHostLine{{{
    {"rockPoissonsRatio", &ModelRecord::rockPoissonsRatio, "%12g"},
    {"rockModulus", &ModelRecord::rockModulus, "%12g", Quantity::Stress},
    {"laminationThickness", &ModelRecord::laminationThickness, "%12g", Quantity::Length},
    {"seamCount", &ModelRecord::seamCount, "%3i"},
    {"unitSystem", &ModelRecord::unitSystem, "%3i"},
    {"fileFormatVersion", &ModelRecord::fileFormatVersion, "%3i", Quantity::Ratio, FileScaling::Scaled, "\n"},
}}};

// The state of the two lamination wizards (format versions 1 and 4 only).
// The odd spacing after the seam depth and before the final gob modulus is
// the format's own.
inline constexpr LineTable<ModelRecord, 30> kLaminationLine{{{
    {"abutSeamThickness", &ModelRecord::abutSeamThickness, "%12lf", Quantity::Length},
    {"abutSeamModulus", &ModelRecord::abutSeamModulus, "%12lf", Quantity::Stress},
    {"abutGobWidth", &ModelRecord::abutGobWidth, "%12lf", Quantity::Length},
    {"abutCoalStrength", &ModelRecord::abutCoalStrength, "%12lf", Quantity::Stress},
    {"abutSuggestedExtent", &ModelRecord::abutSuggestedExtent, "%12lf", Quantity::Length},
    {"abutLoadExtent", &ModelRecord::abutLoadExtent, "%12lf", Quantity::Length},
    {"abutLoadPortion", &ModelRecord::abutLoadPortion, "%12lf"},
    {"abutCalculatedYieldZone", &ModelRecord::abutCalculatedYieldZone, "%12lf", Quantity::Length},
    {"abutYieldZoneWidth", &ModelRecord::abutYieldZoneWidth, "%12lf", Quantity::Length},
    {"abutLaminationThickness", &ModelRecord::abutLaminationThickness, "%12lf", Quantity::Length},
    {"abutUseSuggestedExtent", &ModelRecord::abutUseSuggestedExtent, "%3i"},
    {"abutUseCalculatedYieldZone", &ModelRecord::abutUseCalculatedYieldZone, "%3i"},
    {"abutSeamDepth", &ModelRecord::abutSeamDepth, "%12lf", Quantity::Length, FileScaling::Scaled, ",  "},
    {"laminationWizardKind", &ModelRecord::laminationWizardKind, "%3i"},
    {"calibrationMethod", &ModelRecord::calibrationMethod, "%3i"},
    {"calibOverburdenStress", &ModelRecord::calibOverburdenStress, "%12lf", Quantity::Stress, FileScaling::AsEntered},
    {"calibPanelWidth", &ModelRecord::calibPanelWidth, "%12lf", Quantity::Length},
    {"calibPanelLength", &ModelRecord::calibPanelLength, "%12lf", Quantity::Length},
    {"calibHardRockPercent", &ModelRecord::calibHardRockPercent, "%12lf"},
    {"calibSubsidenceFactor", &ModelRecord::calibSubsidenceFactor, "%12lf"},
    {"calibLaminationThickness", &ModelRecord::calibLaminationThickness, "%12lf", Quantity::Length},
    {"calibInitialGobModulus", &ModelRecord::calibInitialGobModulus, "%12lf", Quantity::Stress, FileScaling::AsEntered},
    {"calibGobStressLimit", &ModelRecord::calibGobStressLimit, "%12lf", Quantity::Stress, FileScaling::AsEntered, ","},
    {"calibGobHeightFactor", &ModelRecord::calibGobHeightFactor, "%12lf"},
    {"calibFinalGobModulus", &ModelRecord::calibFinalGobModulus, "%12lf", Quantity::Stress},
    {"calibSubsidexOffset", &ModelRecord::calibSubsidexOffset, "%12lf", Quantity::Length},
    {"calibOffsetPercent", &ModelRecord::calibOffsetPercent, "%12lf"},
    {"calibVelnarOffset", &ModelRecord::calibVelnarOffset, "%12lf", Quantity::Length},
    {"calibMeasuredSubsidenceFactor", &ModelRecord::calibMeasuredSubsidenceFactor, "%12lf"},
    {"calibMeasuredDrawAngle", &ModelRecord::calibMeasuredDrawAngle, "%12lf", Quantity::Ratio, FileScaling::Scaled,
     "\n"},
}}};

// Line B of an elastic-plastic coal set (kind 3). The set lines are kept as
// entered: the file holds them in the model's own units.
inline constexpr LineTable<EpSet, 6> kElasticPlasticSetLine{
    {{
        {"epSeamNumber", &EpSet::epSeamNumber, "%12d"},
        {"epSetNumber", &EpSet::epSetNumber, "%12d"},
        {"epCoalModulus", &EpSet::epCoalModulus, "%12g", Quantity::Stress, FileScaling::AsEntered},
        {"epPlasticModulus", &EpSet::epPlasticModulus, "%12g", Quantity::Stress, FileScaling::AsEntered},
        {"epCoalStrength", &EpSet::epCoalStrength, "%12g", Quantity::Stress, FileScaling::AsEntered},
        {"epYieldZones", &EpSet::epYieldZones, "%12d", Quantity::Ratio, FileScaling::Scaled, "\n"},
    }},
    3,
    true,
};

// Line B of a strain-softening coal set (kind 2). A and B of a calculated
// set are fitted to the strength drop; three digits would change the drop
// the set gives once read back, so they and the drop keep every digit they
// need (three at least, as they were always written).
inline constexpr LineTable<SsSet, 11> kStrainSofteningSetLine{
    {{
        {"ssMode", &SsSet::ssMode, "%12d"},
        {"ssSeamNumber", &SsSet::ssSeamNumber, "%12d"},
        {"ssSetNumber", &SsSet::ssSetNumber, "%12d"},
        {"ssPillarWidth", &SsSet::ssPillarWidth, "%12g", Quantity::Length, FileScaling::AsEntered},
        {"ssPillarLength", &SsSet::ssPillarLength, "%12g", Quantity::Length, FileScaling::AsEntered},
        {"ssCoalModulus", &SsSet::ssCoalModulus, "%12g", Quantity::Stress, FileScaling::AsEntered},
        {"ssCoalStrength", &SsSet::ssCoalStrength, "%12g", Quantity::Stress, FileScaling::AsEntered},
        {"ssResidualStrainFactor", &SsSet::ssResidualStrainFactor, "%12g"},
        {"ssParamA", &SsSet::ssParamA, "%12g", Quantity::Ratio, FileScaling::Scaled, ", ", false, true},
        {"ssParamB", &SsSet::ssParamB, "%12g", Quantity::Ratio, FileScaling::Scaled, ", ", false, true},
        {"ssStrengthDropPercent", &SsSet::ssStrengthDropPercent, "%12g", Quantity::Ratio, FileScaling::Scaled, "\n",
         false, true},
    }},
    2,
    true,
};

// A gob material (kind 5), format versions 1 and 4 only.
inline constexpr LineTable<GobRecord, 14> kGobLine{
    {{
        {"gobMaterialsToDefine", &GobRecord::gobMaterialsToDefine, "%12d"},
        {"gobNumber", &GobRecord::gobNumber, "%12d"},
        {"gobSeamThickness", &GobRecord::gobSeamThickness, "%12g", Quantity::Length},
        {"gobSeamDepth", &GobRecord::gobSeamDepth, "%12g", Quantity::Length},
        {"gobWidth", &GobRecord::gobWidth, "%12g", Quantity::Length},
        {"gobUseSuggestedLoad", &GobRecord::gobUseSuggestedLoad, "%12g"},
        {"gobLoad", &GobRecord::gobLoad, "%12.5g"},
        {"gobInitialModulus", &GobRecord::gobInitialModulus, "%12g", Quantity::Stress},
        {"gobUpperLimitStress", &GobRecord::gobUpperLimitStress, "%12g", Quantity::Stress},
        {"gobHeightFactor", &GobRecord::gobHeightFactor, "%12g"},
        {"gobFinalModulus", &GobRecord::gobFinalModulus, "%12g", Quantity::Stress},
        {"gobCoalModulus", &GobRecord::gobCoalModulus, "%12g", Quantity::Stress},
        {"gobCoalPlasticModulus", &GobRecord::gobCoalPlasticModulus, "%12g", Quantity::Stress},
        {"gobCoalStrength", &GobRecord::gobCoalStrength, "%12g", Quantity::Stress, FileScaling::Scaled, "\n"},
    }},
    5,
    true,
};

inline constexpr LineTable<ModelRecord, 4> kGeometryLine{{{
    {"elementWidth", &ModelRecord::elementWidth, "%12g", Quantity::Length},
    {"gridColumns", &ModelRecord::gridColumns, "%3i"},
    {"gridRows", &ModelRecord::gridRows, "%3i"},
    {"verticalStressGradient", &ModelRecord::verticalStressGradient, "%12g", Quantity::StressGradient,
     FileScaling::Scaled, "\n"},
}}};

// One line per seam, the entries of that seam.
inline constexpr LineTable<ModelRecord, 4> kSeamLine{{{
    {"seamOriginX", &ModelRecord::seamOriginX, "%18.12g", Quantity::Length},
    {"seamOriginY", &ModelRecord::seamOriginY, "%18.12g", Quantity::Length},
    {"seamDepth", &ModelRecord::seamDepth, "%18.12g", Quantity::Length, FileScaling::Scaled, ", ", true},
    {"seamThickness", &ModelRecord::seamThickness, "%18.12g", Quantity::Length, FileScaling::Scaled, "\n"},
}}};

// The step count is written as held.
inline constexpr LineTable<ModelRecord, 14> kControlLine{{{
    {"overRelaxationFactor", &ModelRecord::overRelaxationFactor, "%12g"},
    {"convergenceLevel", &ModelRecord::convergenceLevel, "%12g"},
    {"maxIterations", &ModelRecord::maxIterations, "%7i"},
    {"initialStepNumber", &ModelRecord::initialStepNumber, "%3i"},
    {"stepCount", &ModelRecord::stepCount, "%3i"},
    {"freeSurfaceEffects", &ModelRecord::freeSurfaceEffects, "%3i"},
    {"offSeamEnabled", &ModelRecord::offSeamEnabled, "%3i"},
    {"topographyFile", &ModelRecord::topographyFile, "%3i"},
    {"safetyFactors", &ModelRecord::safetyFactors, "%3i"},
    {"multipleSeamSubsidence", &ModelRecord::multipleSeamSubsidence, "%3i"},
    {"energyCalculations", &ModelRecord::energyCalculations, "%3i"},
    {"faultEnabled", &ModelRecord::faultEnabled, "%3i"},
    {"roofBeamBending", &ModelRecord::roofBeamBending, "%3i"},
    {"lmsEnabled", &ModelRecord::lmsEnabled, "%3i", Quantity::Ratio, FileScaling::Scaled, "\n"},
}}};

inline constexpr LineTable<ModelRecord, 4> kBoundaryLine{{{
    {"boundaryNorth", &ModelRecord::boundaryNorth, "%3i"},
    {"boundaryEast", &ModelRecord::boundaryEast, "%3i"},
    {"boundarySouth", &ModelRecord::boundarySouth, "%3i"},
    {"boundaryWest", &ModelRecord::boundaryWest, "%3i", Quantity::Ratio, FileScaling::Scaled, "\n"},
}}};

// Present when the off-seam plane is enabled; its fields are scaled all the
// same.
inline constexpr LineTable<ModelRecord, 11> kOffSeamLine{{{
    {"offSeamOutputDisplacement", &ModelRecord::offSeamOutputDisplacement, "%3i"},
    {"offSeamOutputStress", &ModelRecord::offSeamOutputStress, "%3i"},
    {"offSeamOriginX", &ModelRecord::offSeamOriginX, "%12lf", Quantity::Length},
    {"offSeamOriginY", &ModelRecord::offSeamOriginY, "%12lf", Quantity::Length},
    {"offSeamOriginDepth", &ModelRecord::offSeamOriginDepth, "%12lf", Quantity::Length, FileScaling::Scaled, ", ",
     true},
    {"offSeamBlockSize", &ModelRecord::offSeamBlockSize, "%12lf", Quantity::Length},
    {"offSeamZInterval", &ModelRecord::offSeamZInterval, "%12lf", Quantity::Length},
    {"offSeamPointsX", &ModelRecord::offSeamPointsX, "%4i"},
    {"offSeamPointsY", &ModelRecord::offSeamPointsY, "%4i"},
    {"offSeamPointsZ", &ModelRecord::offSeamPointsZ, "%4i"},
    {"offSeamPointsTotal", &ModelRecord::offSeamPointsTotal, "%12i", Quantity::Ratio, FileScaling::Scaled, "\n"},
}}};

// Present when the fault plane is enabled.
inline constexpr LineTable<ModelRecord, 5> kFaultLine{{{
    {"faultStrike", &ModelRecord::faultStrike, "%3i"},
    {"faultGridIndex", &ModelRecord::faultGridIndex, "%i"},
    {"faultGridIndexNext", &ModelRecord::faultGridIndexNext, "%i"},
    {"faultStart", &ModelRecord::faultStart, "%i"},
    {"faultEnd", &ModelRecord::faultEnd, "%i", Quantity::Ratio, FileScaling::Scaled, "\n"},
}}};

static_assert(input_line_detail::ItemsMatchMembers(kHostLine));
static_assert(input_line_detail::ItemsMatchMembers(kLaminationLine));
static_assert(input_line_detail::ItemsMatchMembers(kElasticPlasticSetLine));
static_assert(input_line_detail::ItemsMatchMembers(kStrainSofteningSetLine));
static_assert(input_line_detail::ItemsMatchMembers(kGobLine));
static_assert(input_line_detail::ItemsMatchMembers(kGeometryLine));
static_assert(input_line_detail::ItemsMatchMembers(kSeamLine));
static_assert(input_line_detail::ItemsMatchMembers(kControlLine));
static_assert(input_line_detail::ItemsMatchMembers(kBoundaryLine));
static_assert(input_line_detail::ItemsMatchMembers(kOffSeamLine));
static_assert(input_line_detail::ItemsMatchMembers(kFaultLine));

// Calls f(field, value) for each field of the table in the record, value
// being the member (the seam's entry for a per-seam array).
template <class Record, std::size_t N, class Target, class F>
void ForEachTableField(const LineTable<Record, N>& table, Target& record, F&& f, int seam = 0)
{
    for (const LineField<Record>& field : table.fields)
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, SeamArray>)
                    f(field, value[static_cast<std::size_t>(seam)]);
                else
                    f(field, value);
            },
            field.member);
}

// Each table of the model record's own lines (the set and gob records
// apart), in file order.
template <class F>
void ForEachModelLineTable(F&& f)
{
    f(kHostLine);
    f(kLaminationLine);
    f(kGeometryLine);
    f(kSeamLine);
    f(kControlLine);
    f(kBoundaryLine);
    f(kOffSeamLine);
    f(kFaultLine);
}

// The line of the table as the file writes it, from a record in file units.
template <class Record, std::size_t N>
std::string TableLine(const LineTable<Record, N>& table, const Record& record, int seam = 0)
{
    std::string line = table.kindMark != 0 ? Format("%12d, ", table.kindMark) : std::string();
    ForEachTableField(
        table, record,
        [&](const LineField<Record>& field, auto value) {
            if constexpr (std::is_same_v<decltype(value), double>) {
                if (field.negated)
                    value = -value;
                line += field.everyDigit ? ExactReal(12, 3, value) : Format(field.item, value);
            } else {
                line += Format(field.item, static_cast<int>(value));
            }
            line += field.after;
        },
        seam);
    return line;
}

// The fields of the table from the line's fields (a missing or blank field
// reads as 0, a flag as 0 or 1).
template <class Record, std::size_t N>
void ReadTableFields(const LineTable<Record, N>& table, const LineFields& fields, Record& record, int seam = 0)
{
    int n = table.firstField();
    ForEachTableField(
        table, record,
        [&]([[maybe_unused]] const LineField<Record>& field, auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, double>)
                value = field.negated ? -fields.real(n) : fields.real(n);
            else if constexpr (std::is_same_v<Value, uint8_t>)
                value = fields.flag(n);
            else
                value = table.integersReadAsReals ? fields.intViaReal(n) : fields.integer(n);
            ++n;
        },
        seam);
}

}  // namespace quarvex
