/*
 * Checks the conversion of a whole model between four unit systems: 0 is inches and psi, 1 feet
 * and psi, 2 metres and pascals, 3 metres and megapascals. Some tests compare chosen fields with
 * fixed numbers. The broader one walks the record's field list with RealFieldsOf, gives each real
 * field a class with ClassOf and works out the factor it should have had with ExpectedFactor,
 * independently of the converter's own tables. The rest cover the convergence level, which is set
 * or kept but not scaled, and the requests that must leave the model untouched.
 */
#include "core/io/InputFileReader.h"
#include "core/io/UnitConversion.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <type_traits>

namespace quarvex {
namespace {

using namespace quarvex::testing;

// The system is stored before the defaults are applied because ApplyUnitDefaults takes no system
// of its own and can find it only in the record.
ModelRecord DefaultModel(int unitSystem)
{
    ModelRecord m;
    m.unitSystem = unitSystem;
    ApplyUnitDefaults(m);
    return m;
}

TEST(UnitConversion, DefaultInchModelToFeet)
{
    ModelRecord m = DefaultModel(0);
    ConvertModelUnits(m, 1);
    EXPECT_EQ(m.unitSystem, 1);
    // 10 inches are 0.8333 feet; the comparison allows for rounding in the last digits, where the
    // exact ones below do not.
    EXPECT_DOUBLE_EQ(m.elementWidth, 10.0 / 12);
    EXPECT_EQ(m.laminationThickness, 50);
    // A stress per length grows when the length unit does: 0.09375 psi per inch times 12 is 1.125
    // psi per foot.
    EXPECT_EQ(m.verticalStressGradient, 1.125);
    EXPECT_EQ(m.convergenceLevel, 1e-5);
    EXPECT_EQ(m.rockModulus, 3e6) << "psi stays psi";
}

TEST(UnitConversion, ScalesEachClassByItsFactor)
{
    ModelRecord m = DefaultModel(0);
    ConvertModelUnits(m, 2);
    EXPECT_NEAR(m.verticalStressGradient, 25448.17, 0.01);
    // The exact comparison also fixes the order of the multiplications. A converter that combined
    // the two factors first could differ in the last digit and fail here, though it would still
    // pass the rounded check above.
    EXPECT_EQ(m.verticalStressGradient, 0.09375 * 6894.757293 * 39.37007874015748);
    EXPECT_EQ(m.elementWidth, 10 / 39.37007874015748);
    EXPECT_EQ(m.calibOverburdenStress, 6894.757293);
    EXPECT_EQ(m.coalWizardModulus, 300000 * 6894.757293);

    // Material 0 has type 4, whose slots 0 and 2 are stresses and slot 1 a strain; material 1 has
    // type 1, with a modulus in slot 0 and Poisson's ratio in slot 1. From megapascals to psi, 1
    // becomes about 145.04, while the strain and the ratio must not move.
    ModelRecord gob;
    gob.unitSystem = 3;
    gob.materialCount = 2;
    gob.materialType = {4, 1};
    gob.materialParam[0] = {1, 0.01, 2, 1.2, 0.25};
    gob.materialParam[1] = {2000, 0.25, 0, 0, 0};
    ConvertModelUnits(gob, 0);
    EXPECT_NEAR(gob.materialParam[0][0], 145.04, 0.01);
    EXPECT_EQ(gob.materialParam[0][0], 1 / 0.006894759086775369);
    EXPECT_EQ(gob.materialParam[0][1], 0.01) << "a strain";
    EXPECT_EQ(gob.materialParam[0][2], 2 / 0.006894759086775369);
    EXPECT_EQ(gob.materialParam[1][1], 0.25) << "Poisson's ratio";
}

TEST(UnitConversion, PascalsToMegapascalsLeavesLengths)
{
    TempFolder folder;
    ModelRecord m = ModelAt(folder.file("in.inp"), folder);
    WriteWholeFile(m.inputFilePath, FixtureText("full_v4.inp"));
    ScriptedPrompt prompt;
    ASSERT_EQ(ReadInputFile(m, prompt), ReadResult::Read);
    // Only the system's number is changed, so the fixture's values are simply taken to be metres
    // and pascals. That is enough here, as the test looks at ratios and not at sensible
    // magnitudes.
    m.unitSystem = 2;
    const ModelRecord pascals = m;
    ConvertModelUnits(m, 3);
    EXPECT_EQ(m.rockModulus, pascals.rockModulus / 1e6);
    EXPECT_EQ(m.gob[0].gobFinalModulus, pascals.gob[0].gobFinalModulus / 1e6);
    EXPECT_EQ(m.materialParam[5][1], pascals.materialParam[5][1] / 1e6) << "type 5 final modulus";
    // Both systems measure depth in metres, so the gradient takes the stress factor alone.
    EXPECT_EQ(m.verticalStressGradient, pascals.verticalStressGradient / 1e6);
    EXPECT_EQ(m.seamDepth[2], pascals.seamDepth[2]);
    EXPECT_EQ(m.gob[0].gobSeamDepth, pascals.gob[0].gobSeamDepth);
    EXPECT_EQ(m.offSeamOriginDepth, pascals.offSeamOriginDepth);
    EXPECT_EQ(m.convergenceLevel, pascals.convergenceLevel);
}

// Converting there and back gives the model it started from; every pair.
TEST(UnitConversion, ThereAndBackRestoresEveryField)
{
    TempFolder folder;
    ModelRecord base = ModelAt(folder.file("in.inp"), folder);
    WriteWholeFile(base.inputFilePath, FixtureText("full_v4.inp"));
    ScriptedPrompt prompt;
    ASSERT_EQ(ReadInputFile(base, prompt), ReadResult::Read);
    base.fileFormatVersion = 2;  // converted all the same
    for (int from = 0; from <= 3; ++from) {
        for (int to = 0; to <= 3; ++to) {
            if (from == to)
                continue;
            ModelRecord m = base;
            // Again the same numbers are read as another system's, so that one fixture serves all
            // twelve pairs.
            m.unitSystem = from;
            ConvertModelUnits(m, to);
            // Guards against a converter that does nothing, which would pass the round trip. Both
            // fields are needed: 0 to 1 changes lengths but not psi, and 2 to 3 changes stresses
            // but not metres.
            EXPECT_FALSE(m.elementWidth == base.elementWidth && m.rockModulus == base.rockModulus)
                << from << " to " << to;
            ConvertModelUnits(m, from);
            ModelRecord expected = base;
            expected.unitSystem = from;
            // The level does not survive every round trip, as some pairs set it to a fixed value,
            // so it is taken from the result and left to ConvergenceLevelIsSetOrKeptByThePair.
            expected.convergenceLevel = m.convergenceLevel;
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + " and back");
            ExpectSameModel(expected, m);
        }
    }
}

// Every real field of the record with its name ("gob[3].gobWidth",
// "materialParam[7][2]", "seamDepth[2]"), walked through the record's field
// list, so that a field the conversion forgets still shows up here.
class RealFieldWalker {
public:
    // The pointers lead into the record that was walked, so they hold only as long as that record
    // lives in the same place.
    std::vector<std::pair<std::string, double*>> fields;

    void operator()(const std::string& name, double& v) { fields.emplace_back(name, &v); }
    // Whole numbers, bool included, carry no unit and are dropped. A field of a type that matches
    // no overload here, such as float or an enum, does not compile, so a new kind of field cannot
    // be passed over in silence.
    template <class T>
    std::enable_if_t<std::is_integral_v<T>> operator()(const std::string&, T&)
    {
    }
    void operator()(const std::string&, std::string&) {}
    void operator()(const std::string& name, EpSet& r) { ForEachEpSetField(r, Prefixed{*this, name}); }
    void operator()(const std::string& name, SsSet& r) { ForEachSsSetField(r, Prefixed{*this, name}); }
    void operator()(const std::string& name, GobRecord& r) { ForEachGobField(r, Prefixed{*this, name}); }
    // Recursion handles nesting: an array of arrays yields "materialParam[7]" first and then
    // "materialParam[7][2]", and an array of records goes on to the overload for that record.
    template <class T, std::size_t N>
    void operator()(const std::string& name, std::array<T, N>& a)
    {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(name + "[" + std::to_string(i) + "]", a[i]);
    }
    // A span's entries are named from 1, so a[1] becomes "seamDepth[2]", while a std::array's are
    // named from 0. The span is only a view, so taking it by value still yields pointers into the
    // record. N is the loop bound and must therefore be a fixed extent.
    template <class T, std::size_t N>
    void operator()(const std::string& name, std::span<T, N> a)
    {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(name + "[" + std::to_string(i + 1) + "]", a[i]);
    }

private:
    // Adapts the walker to the field lists of the nested records, which pass a field's name and
    // value: with name "gob[3]", the field gobWidth reaches the walker as "gob[3].gobWidth". It
    // refers to the walker and is meant to last only for that one call.
    struct Prefixed {
        RealFieldWalker& walker;
        std::string name;
        template <class T>
        void operator()(const char* field, T& v) const
        {
            walker(name + "." + field, v);
        }
    };
};

// The order is that of the field list, and the conversion test depends on it: it pairs the entries
// of three records by position.
std::vector<std::pair<std::string, double*>> RealFieldsOf(ModelRecord& m)
{
    RealFieldWalker walker;
    ForEachModelField(m, [&](const char* name, auto&& v) { walker(name, v); });
    return walker.fields;
}

// What a real field measures, decided here from its name alone.
enum class FieldClass { Plain, Length, Stress, Gradient, SetByTheConversion };

// The field's own name: "gob[3].gobWidth" -> "gobWidth", "seamDepth[2]" -> "seamDepth".
std::string BareName(const std::string& name)
{
    // The cut at the last dot has to come first. In "gob[3].gobWidth" the first bracket belongs to
    // gob, so cutting there at once would leave "gob". Without a dot the whole name is kept.
    std::string bare = name.substr(name.rfind('.') == std::string::npos ? 0 : name.rfind('.') + 1);
    return bare.substr(0, bare.find('['));
}

// Reads the number in the nth pair of brackets, counting from 0: for "materialParam[7][2]", 0
// gives 7 and 1 gives 2. std::stoi stops at the closing bracket. The name must have that many
// brackets; otherwise the search wraps to the start of the name, and std::stoi throws when it
// meets a letter there.
int IndexAt(const std::string& name, std::size_t nth)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i <= nth; ++i)
        at = name.find('[', at) + 1;
    return std::stoi(name.substr(at));
}

// The model is needed for material parameters only, whose meaning depends on the material's type
// and not on the field's name.
FieldClass ClassOf(const std::string& name, const ModelRecord& m)
{
    // Keyed by the bare name, so one entry serves every element of an array and every set or gob
    // record. Fields of different records that share a bare name would therefore share a class
    // too.
    static const std::map<std::string, FieldClass> kClasses = {
        {"rockModulus", FieldClass::Stress},
        {"rockPoissonsRatio", FieldClass::Plain},
        {"laminationThickness", FieldClass::Length},
        {"verticalStressGradient", FieldClass::Gradient},
        {"abutSeamThickness", FieldClass::Length},
        {"abutSeamDepth", FieldClass::Length},
        {"abutSeamModulus", FieldClass::Stress},
        {"abutGobWidth", FieldClass::Length},
        {"abutCoalStrength", FieldClass::Stress},
        {"abutSuggestedExtent", FieldClass::Length},
        {"abutLoadExtent", FieldClass::Length},
        {"abutLoadPortion", FieldClass::Plain},
        {"abutCalculatedYieldZone", FieldClass::Length},
        {"abutYieldZoneWidth", FieldClass::Length},
        {"abutLaminationThickness", FieldClass::Length},
        {"abutSuggestedLoadPercent", FieldClass::Plain},
        {"abutLoadPercent", FieldClass::Plain},
        {"abutmentAngle", FieldClass::Plain},
        {"calibOverburdenStress", FieldClass::Stress},
        {"calibPanelWidth", FieldClass::Length},
        {"calibPanelLength", FieldClass::Length},
        {"calibHardRockPercent", FieldClass::Plain},
        {"calibSubsidenceFactor", FieldClass::Plain},
        {"calibLaminationThickness", FieldClass::Length},
        {"calibInitialGobModulus", FieldClass::Stress},
        {"calibGobStressLimit", FieldClass::Stress},
        {"calibGobHeightFactor", FieldClass::Plain},
        {"calibFinalGobModulus", FieldClass::Stress},
        {"calibSubsidexOffset", FieldClass::Length},
        {"calibOffsetPercent", FieldClass::Plain},
        {"calibVelnarOffset", FieldClass::Length},
        {"calibMeasuredSubsidenceFactor", FieldClass::Plain},
        {"calibMeasuredDrawAngle", FieldClass::Plain},
        {"materialSetFirst", FieldClass::Plain},
        {"materialSetLast", FieldClass::Plain},
        {"epCoalModulus", FieldClass::Stress},
        {"epPlasticModulus", FieldClass::Stress},
        {"epCoalStrength", FieldClass::Stress},
        {"ssCoalModulus", FieldClass::Stress},
        {"ssResidualStrainFactor", FieldClass::Plain},
        {"ssParamA", FieldClass::Plain},
        {"ssParamB", FieldClass::Plain},
        {"ssStrengthDropPercent", FieldClass::Plain},
        {"ssPillarWidth", FieldClass::Length},
        {"ssPillarLength", FieldClass::Length},
        {"ssCoalStrength", FieldClass::Stress},
        {"gobCoalModulus", FieldClass::Stress},
        {"gobCoalPlasticModulus", FieldClass::Stress},
        {"gobCoalStrength", FieldClass::Stress},
        {"gobWidth", FieldClass::Length},
        {"gobUseSuggestedLoad", FieldClass::Plain},
        {"gobLoad", FieldClass::Plain},
        {"gobInitialModulus", FieldClass::Stress},
        {"gobUpperLimitStress", FieldClass::Stress},
        {"gobHeightFactor", FieldClass::Plain},
        {"gobFinalModulus", FieldClass::Stress},
        {"gobSeamThickness", FieldClass::Length},
        {"gobSeamDepth", FieldClass::Length},
        {"coalWizardStrength", FieldClass::Stress},
        {"coalWizardModulus", FieldClass::Stress},
        {"coalWizardPoissonsRatio", FieldClass::Plain},
        {"coalWizardPlasticModulus", FieldClass::Stress},
        {"gobWizardGobWidth", FieldClass::Length},
        {"gobWizardLoadFraction", FieldClass::Plain},
        {"elementWidth", FieldClass::Length},
        {"seamOriginX", FieldClass::Length},
        {"seamOriginY", FieldClass::Length},
        {"seamDepth", FieldClass::Length},
        {"seamThickness", FieldClass::Length},
        {"overRelaxationFactor", FieldClass::Plain},
        {"convergenceLevel", FieldClass::SetByTheConversion},
        {"offSeamOriginX", FieldClass::Length},
        {"offSeamOriginY", FieldClass::Length},
        {"offSeamOriginDepth", FieldClass::Length},
        {"offSeamBlockSize", FieldClass::Length},
        {"offSeamZInterval", FieldClass::Length},
    };
    const std::string bare = BareName(name);
    if (bare == "materialParam") {
        // The stresses and moduli among the slots k0..k4 of each type (k1 of
        // types 1 and 6 is Poisson's ratio while the program runs).
        static const std::map<int, std::vector<int>> kStressSlots = {{1, {0}},    {2, {0, 2}},    {3, {0, 2}},
                                                                     {4, {0, 2}}, {5, {0, 1, 2}}, {6, {0}}};
        // The first index picks the material and the second its slot. In ModelWithEveryRealField,
        // materialParam[4][1] belongs to type 5 and is a stress, while materialParam[5][1] belongs
        // to type 6 and is plain.
        const int type = m.materialType[static_cast<std::size_t>(IndexAt(name, 0))];
        const auto slots = kStressSlots.find(type);
        const int slot = IndexAt(name, 1);
        return slots != kStressSlots.end() && std::ranges::count(slots->second, slot) ? FieldClass::Stress
                                                                                      : FieldClass::Plain;
    }
    if (bare == "softeningWizardDefaults") {
        // Residual strain factor, pillar width, pillar length, A, B, strength drop.
        const int i = IndexAt(name, 0);
        return i == 1 || i == 2 ? FieldClass::Length : FieldClass::Plain;
    }
    const auto found = kClasses.find(bare);
    if (found == kClasses.end()) {
        // The failure does not stop the test, so one run names every real field that still needs
        // an entry in kClasses.
        ADD_FAILURE() << name << " is a real field of the record without a class in this test";
        return FieldClass::Plain;
    }
    return found->second;
}

// Inches and psi in one unit of each system, from the definitions of the
// units (the psi to megapascal factor is the file format's own, which
// differs from psi to pascals and back in the seventh digit).
constexpr double kInchesPerUnit[] = {1, 12, 1 / 0.0254, 1 / 0.0254};
// Both arrays are indexed by the unit system. Systems 0 and 1 share psi, and 2 and 3 share metres,
// so within each pair one of the two factors is 1.
constexpr double kPsiPerUnit[] = {1, 1, 1 / 6894.757293, 1 / 0.006894759086775369};

// The factor is the old unit's size over the new one's: inches to feet is 1/12, so 10 becomes
// 0.8333. A gradient divides by the length factor, so inches to metres gives 6894.757293 / 0.0254,
// about 271447, and 0.09375 becomes 25448.17. The default covers plain fields and also the
// convergence level, which the caller skips.
double ExpectedFactor(FieldClass c, int from, int to)
{
    const double length = kInchesPerUnit[from] / kInchesPerUnit[to];
    const double stress = kPsiPerUnit[from] / kPsiPerUnit[to];
    switch (c) {
    case FieldClass::Length: return length;
    case FieldClass::Stress: return stress;
    case FieldClass::Gradient: return stress / length;
    default: return 1;
    }
}

// A model holding coal sets of both kinds, a gob and the records of both
// lamination wizards, each real field a different number; every entry of
// the arrays is filled, those beyond the counts too (they come back when a
// count is raised again).
ModelRecord ModelWithEveryRealField(int unitSystem)
{
    ModelRecord m;
    m.unitSystem = unitSystem;
    m.seamCount = 2;
    m.materialCount = 12;
    m.gobCount = 2;
    m.materialSetCount = 2;
    m.fileFormatVersion = 4;
    // The types run 1 to 6 and start again, so each type's slots are checked. The walk below
    // leaves them alone because it collects no whole numbers.
    for (int n = 0; n < kMaxMaterials; ++n)
        m.materialType[static_cast<std::size_t>(n)] = n % 6 + 1;
    int i = 0;
    // Gives 1.75, 2, 2.25 and so on. No value is zero, which would hide a wrong factor, and the
    // steps of a quarter are exact in a double.
    for (auto& [name, v] : RealFieldsOf(m))
        *v = 1.5 + 0.25 * ++i;
    return m;
}

// Each real field is converted by its own class's factor to every other
// system and comes back to its value.
TEST(UnitConversion, EveryStoredLengthAndStressFollowsTheConversion)
{
    for (int from = 0; from <= 3; ++from)
        for (int to = 0; to <= 3; ++to) {
            if (from == to)
                continue;
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            const ModelRecord base = ModelWithEveryRealField(from);
            ModelRecord converted = base;
            ASSERT_EQ(ConvertModelUnits(converted, to), UnitConversionResult::Converted);
            ModelRecord back = converted;
            ASSERT_EQ(ConvertModelUnits(back, from), UnitConversionResult::Converted);

            // RealFieldsOf needs a record it may change, so the constant base is copied. The three
            // records stay in scope as long as the lists that point into them.
            ModelRecord original = base;
            const auto before = RealFieldsOf(original);
            const auto after = RealFieldsOf(converted);
            const auto returned = RealFieldsOf(back);
            // Checked before the lists are read by a common index.
            ASSERT_EQ(before.size(), after.size());
            for (std::size_t k = 0; k < before.size(); ++k) {
                const std::string& name = before[k].first;
                const FieldClass c = ClassOf(name, base);
                if (c == FieldClass::SetByTheConversion)
                    continue;
                const double expected = *before[k].second * ExpectedFactor(c, from, to);
                // The two tolerances differ on purpose. The converter divides pascals by exactly
                // 1e6, while the factor worked out here goes through psi and is off by about
                // 2.6e-7 of the value, so 1e-6 lets that pass. The way back undoes the same pair's
                // factor, and only rounding remains, so 1e-12 is enough.
                EXPECT_NEAR(*after[k].second, expected, std::abs(expected) * 1e-6) << name;
                EXPECT_NEAR(*returned[k].second, *before[k].second, std::abs(*before[k].second) * 1e-12) << name;
            }
        }
}

TEST(UnitConversion, ConvergenceLevelIsSetOrKeptByThePair)
{
    struct Case {
        int from, to;
        double level;
    };
    // Differs from both 1e-5 and 1e-6, so a level that was kept cannot be mistaken for one that
    // was set.
    const double kept = 0.123;
    // Crossing between the inch or foot systems and the metric ones sets the level: 1e-5 on
    // arriving at 0 or 1, 1e-6 at 2 or 3. Between 2 and 3 it is kept. Inches and feet are not
    // symmetric: 0 to 1 sets it, 1 to 0 keeps it.
    const Case cases[] = {
        {0, 1, 1e-5}, {1, 0, kept}, {2, 3, kept}, {3, 2, kept}, {2, 0, 1e-5},
        {3, 1, 1e-5}, {0, 2, 1e-6}, {1, 3, 1e-6}, {0, 3, 1e-6}, {2, 1, 1e-5},
    };
    for (const Case& c : cases) {
        ModelRecord m;
        m.unitSystem = c.from;
        m.convergenceLevel = kept;
        ConvertModelUnits(m, c.to);
        EXPECT_EQ(m.convergenceLevel, c.level) << c.from << " to " << c.to;
    }
}

TEST(UnitConversion, NothingToConvertChangesNothing)
{
    for (auto [from, to] : {std::pair{2, 2}, std::pair{0, 4}, std::pair{-1, 0}, std::pair{5, 1}}) {
        // The defaults are those of system 0 and the number is overwritten afterwards, so the
        // model holds ordinary values even where the system is -1 or 5.
        ModelRecord m = DefaultModel(0);
        m.unitSystem = from;
        const ModelRecord before = m;
        EXPECT_FALSE(UnitConversionNeeded(from, to));
        ConvertModelUnits(m, to);
        ExpectSameModel(before, m);
    }
    EXPECT_TRUE(UnitConversionNeeded(3, 0));
}

// A conversion that would give a value the input file cannot hold (not
// finite in the new units, or once scaled to the new file units) is refused
// as a whole: the model keeps every value and its unit system.
TEST(UnitConversion, RefusesAResultTheFileCannotHold)
{
    struct Case {
        const char* name;
        int from, to;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*set)(ModelRecord&);
        UnitConversionResult result;
    };
    // A double ends near 1.8e308. 1e308 metres overflow as feet. 1e307 metres are 3.3e307 feet,
    // which fit, but 3.9e308 inches, which do not. 1e305 psi are 6.9e302 megapascals, which fit,
    // but 6.9e308 pascals, which do not. The last two of the metric cases are the counterpart: a
    // huge value that is not scaled must not cause a refusal.
    const Case cases[] = {
        {"metresToFeet", 2, 1, [](ModelRecord& m) { m.seamDepth[1] = 1e308; }, UnitConversionResult::NotFinite},
        {"feetFitButInchesOfTheFileDoNot", 2, 1, [](ModelRecord& m) { m.offSeamOriginX = 1e307; },
         UnitConversionResult::NotFinite},
        {"psiToMegapascalsWrittenAsPascals", 0, 3, [](ModelRecord& m) { m.rockModulus = 1e305; },
         UnitConversionResult::NotFinite},
        {"materialStressSlot", 3, 2,
         [](ModelRecord& m) {
             // 1e306 megapascals would be 1e312 pascals.
             m.materialCount = 1;
             m.materialType[0] = 4;
             m.materialParam[0] = {1e306, 0.01, 2, 1.2, 0.25};
         },
         UnitConversionResult::NotFinite},
        {"gobRecordStress", 0, 2,
         [](ModelRecord& m) {
             // 1e305 psi would be about 6.9e308 pascals. The gob count is raised so that the
             // record is in use.
             m.gobCount = 1;
             m.gob[0].gobUpperLimitStress = 1e305;
         },
         UnitConversionResult::NotFinite},
        {"stressGradient", 0, 2, [](ModelRecord& m) { m.verticalStressGradient = 1e305; },
         UnitConversionResult::NotFinite},
        {"lengthsUntouchedBetweenMetricSystems", 2, 3, [](ModelRecord& m) { m.seamDepth[1] = 1e308; },
         UnitConversionResult::Converted},
        {"strainSlotIsNotScaled", 3, 2,
         [](ModelRecord& m) {
             // The same type and pair as the refused material above, with the huge number moved to
             // slot 1, the strain.
             m.materialCount = 1;
             m.materialType[0] = 4;
             m.materialParam[0] = {1, 1e306, 2, 1.2, 0.25};
         },
         UnitConversionResult::Converted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRecord m = DefaultModel(c.from);
        c.set(m);
        // Taken after the huge value is set, so the comparison also proves that a refusal leaves
        // that value and the unit system in place.
        const ModelRecord before = m;
        EXPECT_EQ(ConvertModelUnits(m, c.to), c.result);
        if (c.result == UnitConversionResult::NotFinite)
            ExpectSameModel(before, m);
        else
            EXPECT_EQ(m.unitSystem, c.to);
    }
}

// One model goes through all three calls, so the last one asks to go from feet to 7. An unknown
// system gets the same answer as an equal one, and a caller cannot tell the two apart by the
// result.
TEST(UnitConversion, NamesWhetherItConverted)
{
    ModelRecord m = DefaultModel(0);
    EXPECT_EQ(ConvertModelUnits(m, 0), UnitConversionResult::NotNeeded);
    EXPECT_EQ(ConvertModelUnits(m, 1), UnitConversionResult::Converted);
    EXPECT_EQ(ConvertModelUnits(m, 7), UnitConversionResult::NotNeeded);
}

}  // namespace
}  // namespace quarvex
