#include "ModelCheckFixture.h"

#include <functional>

namespace quarvex::testing {
namespace {

using Rule = FindingRule;

TEST_F(ModelCheckFixture, AModelWithoutFaultsHasNoFindingsAndIsLeftAsItWas)
{
    const ModelRecord before = m;
    const std::vector<ModelFinding> findings = CheckModel(m);
    for (const ModelFinding& f : findings)
        ADD_FAILURE() << FindingMessage(f);
    EXPECT_EQ(m, before);
}

// One change of the record per case, and what it must give: the rule, its
// severity and where it leads, or nothing for the change that stays just
// inside the rule.
struct RecordCase {
    const char* name;
    std::function<void(ModelRecord&)> change;
    std::optional<Rule> rule;
    FindingSeverity severity = FindingSeverity::Error;
    FindingPlace place = {};
};

TEST_F(ModelCheckFixture, EachRecordRuleFiresOnItsFaultAndNotJustInsideIt)
{
    using F = FindingForm;
    using S = FindingSeverity;
    const RecordCase cases[] = {
        {"undefined slot",
         [](ModelRecord& r) { r.materialCount = 3; },
         Rule::UndefinedMaterial,
         S::Error,
         {F::MaterialEditor, "materialType", 3}},
        {"set past the count",
         [](ModelRecord& r) { r.materialSetLast[0] = 3; },
         Rule::SetPastMaterialCount,
         S::Warning,
         {F::MaterialWizard, "materialSetLast", 1}},
        {"set up to the count", [](ModelRecord& r) { r.materialSetLast[0] = 2; }, std::nullopt},
        {"sets overlap",
         [](ModelRecord& r) {
             r.materialSetCount = 2;
             r.materialSetLast[0] = 2;
             r.materialSetFirst[1] = 2;
             r.materialSetLast[1] = 2;
         },
         Rule::SetsOverlap,
         S::Warning,
         {F::MaterialWizard, "materialSetFirst", 2}},
        {"sets side by side",
         [](ModelRecord& r) {
             r.materialSetCount = 2;
             r.materialSetFirst[1] = 2;
             r.materialSetLast[1] = 2;
         },
         std::nullopt},
        {"set entry beyond the set count is not a set",
         [](ModelRecord& r) {
             r.materialSetFirst[1] = 1;
             r.materialSetLast[1] = 9;
         },
         std::nullopt},
        {"gob record of another number",
         [](ModelRecord& r) { r.gob[0].gobNumber = 2; },
         Rule::GobRecordMismatch,
         S::Warning,
         {F::MaterialWizard, "gobNumber", 1}},
        {"gob record on a coal material",
         [](ModelRecord& r) { r.materialType[1] = 3; },
         Rule::GobRecordMismatch,
         S::Warning,
         {F::MaterialWizard, "gobNumber", 1}},
        {"gob record past the materials",
         [](ModelRecord& r) {
             r.gobCount = 2;
             r.gob[1].gobNumber = 2;
         },
         Rule::GobRecordMismatch,
         S::Warning,
         {F::MaterialWizard, "gobNumber", 2}},
        {"seams out of order",
         [](ModelRecord& r) { r.seamDepth[2] = 900; },
         Rule::SeamDepthOrder,
         S::Warning,
         {F::SeamGeometry, "seamDepth", 2}},
        {"seams overlap by thickness",
         [](ModelRecord& r) { r.seamDepth[2] = 1005; },
         Rule::SeamsOverlap,
         S::Error,
         {F::SeamGeometry, "seamDepth", 2}},
        {"seams just touch", [](ModelRecord& r) { r.seamDepth[2] = 1006; }, std::nullopt},
        {"seams at one depth side by side",
         [](ModelRecord& r) {
             r.seamDepth[2] = 1000;
             r.seamOriginX[2] = 40;
         },
         std::nullopt},
        {"fault index on the last grid line",
         [](ModelRecord& r) { r.faultGridIndex = 3; },
         Rule::FaultOutsideGrid,
         S::Error,
         {F::FaultPlane, "faultGridIndex"}},
        {"fault end beyond the last node",
         [](ModelRecord& r) { r.faultEnd = 6; },
         Rule::FaultOutsideGrid,
         S::Error,
         {F::FaultPlane, "faultEnd"}},
        {"fault along Y takes the rows' limits",
         [](ModelRecord& r) {
             r.faultStrike = 1;
             r.faultGridIndex = 3;
             r.faultEnd = 4;
         },
         std::nullopt},
        {"fault off but outside",
         [](ModelRecord& r) {
             r.faultEnabled = 0;
             r.faultStart = 0;
         },
         std::nullopt},
        {"pillar off the grid",
         [](ModelRecord& r) { r.lmsPillarY[0] = 4; },
         Rule::StiffnessPillarOffGrid,
         S::Error,
         {F::LocalMineStiffness, "lmsPillarY", 1}},
        {"plane wider than the grid",
         [](ModelRecord& r) { r.offSeamPointsX = 6; },
         Rule::OffSeamPlaneOutside,
         S::Warning,
         {F::OffSeamPlane, "offSeamOriginX"}},
        {"plane reaching above ground",
         [](ModelRecord& r) {
             r.offSeamPointsZ = 3;
             r.offSeamZInterval = 300;
         },
         Rule::OffSeamPlaneOutside,
         S::Warning,
         {F::OffSeamPlane, "offSeamOriginDepth"}},
        {"plane going down from its origin",
         [](ModelRecord& r) {
             r.offSeamPointsZ = 3;
             r.offSeamZInterval = -300;
         },
         std::nullopt},
        {"plane over a second seam's grid",
         [](ModelRecord& r) {
             r.seamOriginY[2] = 30;
             r.offSeamPointsY = 7;
         },
         std::nullopt},
        {"lamination far too thin",
         [](ModelRecord& r) { r.laminationThickness = 20; },
         Rule::LaminationThicknessFarOff,
         S::Warning,
         {F::RockMass, "laminationThickness"}},
        {"lamination far too thick",
         [](ModelRecord& r) { r.laminationThickness = 5000; },
         Rule::LaminationThicknessFarOff,
         S::Warning,
         {F::RockMass, "laminationThickness"}},
        {"no suggestion without a seam thickness",
         [](ModelRecord& r) {
             r.seamThickness[1] = 0;
             r.laminationThickness = 5000;
         },
         std::nullopt},
    };
    const ModelRecord base = m;
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        m = base;
        c.change(m);
        std::vector<ModelFinding> found;
        for (auto&& family : {CheckMaterials(m), CheckGeometry(m), CheckLaminationThickness(m)})
            found.insert(found.end(), family.begin(), family.end());
        if (!c.rule) {
            for (const ModelFinding& f : found)
                ADD_FAILURE() << FindingMessage(f);
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].rule, *c.rule);
        EXPECT_EQ(found[0].severity, c.severity);
        EXPECT_EQ(found[0].place, c.place);
        EXPECT_FALSE(FindingMessage(found[0]).empty());
    }
}

TEST_F(ModelCheckFixture, TheLaminationRangeFollowsTheDepthAndIsNamedInTheMessage)
{
    m.laminationThickness = 20;
    const auto shallow = CheckLaminationThickness(m);
    ASSERT_EQ(shallow.size(), 1u);
    EXPECT_GT(shallow[0].high, shallow[0].low) << "a yield zone thins the suggestion";
    EXPECT_EQ(FindingMessage(shallow[0]).find("The lamination thickness 20 lies far from the range "), 0u);

    // Four times the depth doubles the suggested extent and so roughly
    // quadruples the thickness: 20 ft is even further off, 2000 ft is not.
    m.seamDepth = {0, 4000, 4100, 1, 1};
    const auto deep = CheckLaminationThickness(m);
    ASSERT_EQ(deep.size(), 1u);
    EXPECT_GT(deep[0].high, 3 * shallow[0].high);
    m.laminationThickness = 2000;
    EXPECT_TRUE(CheckLaminationThickness(m).empty());
}

TEST_F(ModelCheckFixture, UnknownCodesAreCountedPerStepSeamAndCodeFromTheFirstCell)
{
    // 'C' is material 3, beyond the two of the model; 'x' is material 50;
    // '1' names no material but is a valid code.
    writeStep(1, {{"AAAA", "ACCA", "1AAC"}, {"AAAA", "AAAA", "AAAA"}});
    m.materialType[1] = 0;  // 'B' counted but undefined: an unknown code too
    writeStep(2, {{"AAAA", "ACCA", "1AAC"}, {"AAAA", "AAxA", "BAAA"}});

    std::vector<std::tuple<int, int, char, int, int, int>> seen;  // step, seam, code, cells, column, row
    for (const ModelFinding& f : findingsOf(Rule::UnknownGridCode)) {
        EXPECT_EQ(f.severity, FindingSeverity::Error);
        EXPECT_EQ(f.place.form, FindingForm::GridEditor);
        seen.emplace_back(f.place.step, f.place.seam, f.code, static_cast<int>(f.cells), f.place.column, f.place.row);
    }
    // The unchanged rows of step 2 are still reported in step 2.
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, char, int, int, int>>{
                        {1, 1, 'C', 3, 2, 2},
                        {2, 1, 'C', 3, 2, 2},
                        {2, 2, 'B', 1, 1, 1},
                        {2, 2, 'x', 1, 3, 2},
                    }));
    const auto first = findingsOf(Rule::UnknownGridCode).front();
    EXPECT_EQ(FindingMessage(first),
              "Code 'C' is neither '1' nor a defined material, in 3 cells of step 1, seam 1, the first at column 2, "
              "row 2");
}

TEST_F(ModelCheckFixture, GobThatTurnsCoalInTheNextStepIsFoundOnlyThere)
{
    m.stepCount = 3;
    writeStep(1, {{"AABA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    writeStep(2, {{"BAAA", "AAAB", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});  // (3,3) back to coal
    writeStep(3, {{"AAAA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});  // (1,3) and (4,2)
    const auto found = findingsOf(Rule::GobTurnsCoal);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].place, (FindingPlace{FindingForm::GridEditor, "", 0, 2, 1, 3, 3}));
    EXPECT_EQ(found[0].cells, 1);
    EXPECT_EQ(found[1].place, (FindingPlace{FindingForm::GridEditor, "", 0, 3, 1, 1, 3}));
    EXPECT_EQ(found[1].cells, 2);
    EXPECT_EQ(FindingMessage(found[0]), "Gob in step 1 is coal again in step 2, at step 2, seam 1, column 3, row 3");

    // Gob that stays gob, or turns open ('1'), is no finding.
    writeStep(2, {{"AABA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    writeStep(3, {{"AA1A", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    EXPECT_TRUE(findingsOf(Rule::GobTurnsCoal).empty());
}

TEST_F(ModelCheckFixture, AStiffnessPillarMustBeCoalInSomeSeamOfTheLastStep)
{
    m.lmsPillarCount = 2;
    m.lmsPillarX[1] = 1;
    m.lmsPillarY[1] = 3;  // 'B' in seam 1 of step 2
    writeStep(2, {{"BBAA", "ABAA", "AAAA"}, {"AAAA", "A1AA", "AAAA"}});
    // Pillar 1 at (2, 2) is gob in seam 1 and open in seam 2; pillar 2 at
    // (1, 3) is coal in seam 2.
    const auto found = findingsOf(Rule::StiffnessPillarNotCoal);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].place, (FindingPlace{FindingForm::GridEditor, "", 1, 2, 1, 2, 2}));
    EXPECT_EQ(found[0].severity, FindingSeverity::Error);

    m.lmsEnabled = 0;
    EXPECT_TRUE(findingsOf(Rule::StiffnessPillarNotCoal).empty());
}

TEST_F(ModelCheckFixture, AMissingOrShortStepFileIsAnErrorAndStopsOnlyWhatNeedsIt)
{
    writeStep(1, {{"AABA", "AAAA", "AAAA"}, {"AAAA", "AA"}});
    const auto unreadable = findingsOf(Rule::StepGridsUnreadable);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].place.step, 1);
    EXPECT_EQ(unreadable[0].place.seam, 2);
    // Step 2 is read whole, but is not compared with the broken step 1.
    EXPECT_TRUE(findingsOf(Rule::GobTurnsCoal).empty());

    std::filesystem::remove(SeamCodeFileName(m, 2));
    const auto all = CheckModel(m);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().rule, Rule::StepGridsUnreadable);
    EXPECT_EQ(all.back().place.step, 2);
    EXPECT_TRUE(findingsOf(Rule::StiffnessPillarNotCoal).empty()) << "no last step to judge the pillar by";
}

TEST_F(ModelCheckFixture, ErrorsComeBeforeWarnings)
{
    m.seamDepth[2] = 900;  // warning
    m.faultEnd = 9;        // error
    m.materialCount = 3;   // error
    const auto all = CheckModel(m);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].rule, Rule::FaultOutsideGrid);
    EXPECT_EQ(all[1].rule, Rule::UndefinedMaterial);
    EXPECT_EQ(all[2].rule, Rule::SeamDepthOrder);
}

}  // namespace
}  // namespace quarvex::testing
