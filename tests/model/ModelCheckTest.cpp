/*
 * Breaks the fixture's sound model one rule at a time and checks which findings come back, how
 * severe they are, where they lead and what they say. Rules on the record alone are run from a
 * table of changes, each starting from a fresh copy of the model. Rules on the seam grids rewrite
 * the step files on disk, and CheckModel reads them on the next call. Positions in the grids count
 * columns from the left and rows from the bottom, although the files list the top row first.
 */
#include "ModelCheckFixture.h"

#include "core/calc/CalibrationFormulas.h"
#include "core/model/NumberText.h"

#include <functional>
#include <limits>

namespace quarvex::testing {
namespace {

using Rule = FindingRule;

TEST_F(ModelCheckFixture, AModelWithoutFaultsHasNoFindingsAndIsLeftAsItWas)
{
    // The check runs on the live record, so a copy taken beforehand is what shows that it wrote
    // nothing into it.
    const ModelRecord before = m;
    const std::vector<ModelFinding> findings = CheckModel(m);
    // Adding one failure per finding puts the message of the rule that fired into the test output,
    // which a bare count would not.
    for (const ModelFinding& f : findings)
        ADD_FAILURE() << FindingMessage(f);
    EXPECT_EQ(m, before);
}

// One change of the record per case, and what it must give: the rule, its
// severity and where it leads, or nothing for the change that stays just
// inside the rule.
struct RecordCase {
    const char* name;
    // Applied to a fresh copy of the fixture's model, so a case must make all the changes it needs
    // itself.
    std::function<void(ModelRecord&)> change;
    // Empty means that no finding at all may come back, not just none of one rule.
    std::optional<Rule> rule;
    FindingSeverity severity = FindingSeverity::Error;
    // Compared as a whole. The number counts from 1 as the user sees it, while the slot counts
    // from 0 within the parameters of a material: materialParam[0][1] is number 1, slot 1.
    FindingPlace place = {};
};

TEST_F(ModelCheckFixture, EachRecordRuleFiresOnItsFaultAndNotJustInsideIt)
{
    using F = FindingForm;
    using S = FindingSeverity;
    // Cases on the two sides of a limit stand together where there are two. Seam 1 lies at 1000
    // and is 6 thick, so a second seam at 1005 overlaps it and one at 1006 just touches. A case
    // that would trip a second rule also changes the field behind that rule, because exactly one
    // finding is accepted.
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
             // Set 1 now covers materials 1 to 2 and set 2 covers 2 to 2, so they share material
             // 2. The finding leads to the later set.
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
             // Set 1 keeps 1 to 1 and set 2 takes 2 to 2: neighbours without a shared material.
             r.materialSetCount = 2;
             r.materialSetFirst[1] = 2;
             r.materialSetLast[1] = 2;
         },
         std::nullopt},
        {"set entry beyond the set count is not a set",
         [](ModelRecord& r) {
             // The set count stays at 1. Were set 2 judged, its range of 1 to 9 would both overlap
             // set 1 and run past the two materials.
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
         [](ModelRecord& r) {
             // The parameters are replaced along with the type, since those of the gob would be
             // judged by the rules of type 3 and could add findings of their own.
             r.materialType[1] = 3;
             r.materialParam[1] = {900, 0.003, 3e5, 0.33, 0};
         },
         Rule::GobRecordMismatch,
         S::Warning,
         {F::MaterialWizard, "gobNumber", 1}},
        {"gob record past the materials",
         [](ModelRecord& r) {
             // Two gob records now face a single material of type 5, so the second has nothing to
             // belong to.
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
             // Depth alone would make the seams overlap. Seam 2 is moved by 4 columns * 10 = 40,
             // so its grid starts where that of seam 1 ends.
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
             // Along Y the index may reach columns - 1 = 3 and the end rows + 1 = 4, so both
             // values sit on their limit. The same index of 3 is an error under strike 0, where
             // the limit is rows - 1 = 2.
             r.faultStrike = 1;
             r.faultGridIndex = 3;
             r.faultEnd = 4;
         },
         std::nullopt},
        {"fault off but outside",
         [](ModelRecord& r) {
             // A start of 0 is off the grid, but a fault that is switched off isn't judged.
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
             // Three points 300 apart, going up from a depth of 500, end at 500 - 2 * 300 = -100,
             // above the surface.
             r.offSeamPointsZ = 3;
             r.offSeamZInterval = 300;
         },
         Rule::OffSeamPlaneOutside,
         S::Warning,
         {F::OffSeamPlane, "offSeamOriginDepth"}},
        {"plane going down from its origin",
         [](ModelRecord& r) {
             // A negative interval goes down: the last point lies at 500 + 600 = 1100.
             r.offSeamPointsZ = 3;
             r.offSeamZInterval = -300;
         },
         std::nullopt},
        {"plane over a second seam's grid",
         [](ModelRecord& r) {
             // Seam 2 starts at y = 30, where the 3 rows of seam 1 end, so the two grids together
             // reach y = 60. Seven points 10 apart reach 60 as well; over seam 1 alone the plane
             // would stick out.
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
        {"lamination not judged on a seam without thickness",
         [](ModelRecord& r) {
             // A lamination thickness of 5000 is far off in the case above, yet here only the
             // missing seam thickness is reported.
             r.seamThickness[1] = 0;
             r.laminationThickness = 5000;
         },
         Rule::ValueOutOfRange,
         S::Error,
         {F::SeamGeometry, "seamThickness", 1}},
        // The values the solver needs above 0 or within bounds.
        {"rock modulus 0",
         [](ModelRecord& r) { r.rockModulus = 0; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::RockMass, "rockModulus"}},
        {"Poisson's ratio 0.5",
         [](ModelRecord& r) { r.rockPoissonsRatio = 0.5; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::RockMass, "rockPoissonsRatio"}},
        {"Poisson's ratio -0.1",
         [](ModelRecord& r) { r.rockPoissonsRatio = -0.1; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::RockMass, "rockPoissonsRatio"}},
        {"Poisson's ratio 0", [](ModelRecord& r) { r.rockPoissonsRatio = 0; }, std::nullopt},
        {"negative stress gradient",
         [](ModelRecord& r) { r.verticalStressGradient = -5; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::RockMass, "verticalStressGradient"}},
        {"lamination thickness 0",
         [](ModelRecord& r) { r.laminationThickness = 0; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::RockMass, "laminationThickness"}},
        {"element width 0",
         [](ModelRecord& r) {
             // The off-seam plane is switched off because a grid without width can't hold it,
             // which would be a second finding.
             r.elementWidth = 0;
             r.offSeamEnabled = 0;
         },
         Rule::ValueOutOfRange,
         S::Error,
         {F::SeamGeometry, "elementWidth"}},
        {"seam 2 without thickness",
         [](ModelRecord& r) { r.seamThickness[2] = 0; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::SeamGeometry, "seamThickness", 2}},
        {"seam 1 at the surface",
         [](ModelRecord& r) { r.seamDepth[1] = 0; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::SeamGeometry, "seamDepth", 1}},
        {"a rock modulus that is not a number",
         [](ModelRecord& r) { r.rockModulus = std::numeric_limits<double>::quiet_NaN(); },
         Rule::ValueOutOfRange,
         S::Error,
         {F::RockMass, "rockModulus"}},
        {"unused seam 3 is not judged", [](ModelRecord& r) { r.seamThickness[3] = -1; }, std::nullopt},
        // Each material's parameters by the rules of its type, as the
        // material editor judges them, leading to the slot.
        {"coal Poisson's ratio 0.5",
         [](ModelRecord& r) { r.materialParam[0][1] = 0.5; },
         Rule::MaterialParameterOutOfRange,
         S::Error,
         {.form = F::MaterialEditor, .field = "materialParam", .number = 1, .slot = 1}},
        {"gob final modulus below the initial",
         [](ModelRecord& r) { r.materialParam[1][1] = 50; },
         Rule::MaterialParameterOutOfRange,
         S::Error,
         {.form = F::MaterialEditor, .field = "materialParam", .number = 2, .slot = 1}},
        {"coal modulus above that of steel",
         [](ModelRecord& r) { r.materialParam[0][0] = 4e7; },
         Rule::MaterialParameterOutOfRange,
         S::Warning,
         {.form = F::MaterialEditor, .field = "materialParam", .number = 1, .slot = 0}},
        {"material beyond the count is not judged", [](ModelRecord& r) { r.materialType[2] = 2; }, std::nullopt},
        // The solver's iteration.
        {"over-relaxation factor 2",
         [](ModelRecord& r) { r.overRelaxationFactor = 2; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::ProgramControls, "overRelaxationFactor"}},
        {"over-relaxation factor 1.99", [](ModelRecord& r) { r.overRelaxationFactor = 1.99; }, std::nullopt},
        {"convergence level 0",
         [](ModelRecord& r) { r.convergenceLevel = 0; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::ProgramControls, "convergenceLevel"}},
        {"no iterations",
         [](ModelRecord& r) { r.maxIterations = 0; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::ProgramControls, "maxIterations"}},
        {"starting past the last step",
         [](ModelRecord& r) { r.initialStepNumber = 3; },
         Rule::ValueOutOfRange,
         S::Error,
         {F::ProgramControls, "initialStepNumber"}},
        {"starting at the last step", [](ModelRecord& r) { r.initialStepNumber = 2; }, std::nullopt},
    };
    const ModelRecord base = m;
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        m = base;
        c.change(m);
        std::vector<ModelFinding> found;
        // The five checks are called directly instead of through CheckModel, which also judges the
        // seam grids, so findings about the step files stay out of the count.
        for (auto&& family : {CheckMaterials(m), CheckGeometry(m), CheckRockMassValues(m), CheckLaminationThickness(m),
                              CheckProgramControls(m)})
            found.insert(found.end(), family.begin(), family.end());
        if (!c.rule) {
            for (const ModelFinding& f : found)
                ADD_FAILURE() << FindingMessage(f);
            continue;
        }
        // A neighbouring rule that fires on the same fault fails the case too. The assertion also
        // guards found[0] below, and when it fails it leaves the whole test, so later cases don't
        // run.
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
    // The bounds in the expected text are taken from the finding itself. This pins the wording and
    // the four significant digits, not the numbers the wizard arrives at.
    EXPECT_EQ(FindingMessage(shallow[0]),
              "The lamination thickness 20 ft lies far from " + FormatNumber("%.4g", shallow[0].low) + " to " +
                  FormatNumber("%.4g", shallow[0].high) +
                  " ft, the range the Stress method of the lamination thickness wizard suggests for this depth and "
                  "panel width");

    // Four times the depth doubles the suggested extent and so roughly
    // quadruples the thickness: 20 ft is even further off, 2000 ft is not.
    m.seamDepth = {0, 4000, 4100, 1, 1};
    const auto deep = CheckLaminationThickness(m);
    ASSERT_EQ(deep.size(), 1u);
    // Three times the shallow bound leaves room below the rough factor of four.
    EXPECT_GT(deep[0].high, 3 * shallow[0].high);
    m.laminationThickness = 2000;
    EXPECT_TRUE(CheckLaminationThickness(m).empty());
}

// A model calibrated by displacement is judged by the thickness the
// calibration gives, not by the Stress method's range: the thickness the
// Displacement method produced passes even where the Stress method would
// call it far off.
TEST_F(ModelCheckFixture, TheLaminationThicknessIsJudgedByTheMethodTheModelUses)
{
    m.laminationWizardKind = kDisplacementLaminationMethod;
    m.calibrationMethod = static_cast<int>(CalibrationMethod::PanelWithoutOffset);
    // The same panel width and seam depth go into the formula below, so the thickness it returns
    // belongs to this model.
    m.calibPanelWidth = 600;
    const double calibrated = CalibratedLaminationThickness(
        {.unitSystem = 1, .method = m.calibrationMethod, .depth = 1000, .panelWidth = 600, .poissonsRatio = 0.25});
    // With a thickness of 0 there would be nothing to judge by, as the last step of this test
    // shows, and the empty result below would prove nothing.
    ASSERT_GT(calibrated, 0);
    m.laminationThickness = m.calibLaminationThickness = calibrated;
    EXPECT_TRUE(CheckLaminationThickness(m).empty());
    // The thickness is unchanged; only the method differs, so the finding comes from the choice of
    // method.
    m.laminationWizardKind = kStressLaminationMethod;
    EXPECT_EQ(CheckLaminationThickness(m).size(), 1u) << "far from the Stress method's range";

    m.laminationWizardKind = kDisplacementLaminationMethod;
    m.laminationThickness = calibrated * 4;
    const auto found = CheckLaminationThickness(m);
    ASSERT_EQ(found.size(), 1u);
    // The message names one suggested thickness here, not a range, and prints the model's own
    // value with six digits against four for the suggestion.
    EXPECT_EQ(FindingMessage(found[0]), "The lamination thickness " + FormatNumber("%.6g", calibrated * 4) +
                                            " ft lies far from " + FormatNumber("%.4g", calibrated) +
                                            " ft, the thickness the Displacement method of the lamination "
                                            "thickness wizard suggests for this depth, panel width and calibration "
                                            "method");
    // The thickness is still four times the calibrated one, so only the missing calibration can
    // silence the finding.
    m.calibLaminationThickness = 0;
    EXPECT_TRUE(CheckLaminationThickness(m).empty()) << "no calibration made yet: nothing to judge by";
}

// What the user reads for a value out of range: the value, its unit and
// the bound it misses.
TEST_F(ModelCheckFixture, ValueFindingsNameTheValueItsUnitAndTheBound)
{
    struct Case {
        int unitSystem;
        std::function<void(ModelRecord&)> change;
        std::string message;
    };
    const Case cases[] = {
        {1, [](ModelRecord& r) { r.verticalStressGradient = -5; },
         "The vertical stress gradient is -5 psi/ft: the solver needs a value above 0"},
        {2, [](ModelRecord& r) { r.rockModulus = 0; },
         "The elastic modulus of the rock mass is 0 Pa: the solver needs a value above 0"},
        {3,
         [](ModelRecord& r) {
             r.verticalStressGradient = 0;
             // In unit system 3 the coal modulus of 300000 from the fixture would count as MPa and
             // add a second message for the material.
             r.materialParam[0][0] = 20000;  // below the limit in MPa
         },
         "The vertical stress gradient is 0 MPa/m: the solver needs a value above 0"},
        {0, [](ModelRecord& r) { r.rockPoissonsRatio = 0.7; },
         "The Poisson's ratio of the rock mass is 0.7: the solver needs a value from 0 to less than 0.5"},
        {2, [](ModelRecord& r) { r.seamThickness[2] = 0; },
         "The thickness of seam 2 is 0 m: the solver needs a value above 0"},
        {1, [](ModelRecord& r) { r.overRelaxationFactor = 2.5; },
         "The over-relaxation factor is 2.5: the solver needs a value above 0 and below 2"},
        {1, [](ModelRecord& r) { r.initialStepNumber = 3; },
         "The initial step number is 3: the solver needs a value from 1 to 2"},
        {0, [](ModelRecord& r) { r.materialParam[1][1] = 50; },
         "Material 2: Final Modulus should be greater than Initial Modulus"},
    };
    const ModelRecord base = m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m = base;
        // Only the meaning of the numbers changes: nothing is converted, so a case sees the
        // fixture's values under another unit.
        m.unitSystem = c.unitSystem;
        c.change(m);
        std::vector<std::string> messages;
        // The fixture's numbers were chosen for unit system 1 and may trip other rules when read
        // in other units, so only the two rules under test are kept.
        for (const ModelFinding& f : CheckModel(m))
            if (f.rule == Rule::ValueOutOfRange || f.rule == Rule::MaterialParameterOutOfRange)
                messages.push_back(FindingMessage(f));
        // Comparing whole lists also fails on a second message, not only on a wrong one.
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
    }
}

TEST_F(ModelCheckFixture, UnknownCodesAreCountedPerStepSeamAndCodeFromTheFirstCell)
{
    // 'C' is material 3, beyond the two of the model; 'x' is material 50;
    // '1' names no material but is a valid code.
    writeStep(1, {{"AAAA", "ACCA", "1AAC"}, {"AAAA", "AAAA", "AAAA"}});
    // The undefined slot gives a finding of its own as well, which findingsOf leaves out.
    m.materialType[1] = 0;  // 'B' counted but undefined: an unknown code too
    writeStep(2, {{"AAAA", "ACCA", "1AAC"}, {"AAAA", "AAxA", "BAAA"}});

    // Within a seam the findings follow the code, not the place: 'B' comes before 'x' although the
    // cell with 'x' lies in a higher row. The three cells with 'C' are two in row 2 and one in row
    // 1, and the first is the one met from the top.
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
    // findingsOf returns a temporary vector, so the finding has to be copied out; a reference to
    // its front would dangle after this line.
    const auto first = findingsOf(Rule::UnknownGridCode).front();
    EXPECT_EQ(FindingMessage(first),
              "Code 'C' is neither '1' nor a defined material, in 3 cells of step 1, seam 1, the first at column 2, "
              "row 2");
}

TEST_F(ModelCheckFixture, GobThatTurnsCoalInTheNextStepIsFoundOnlyThere)
{
    // The step count decides which files are read, so it goes up along with the third file.
    m.stepCount = 3;
    writeStep(1, {{"AABA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    writeStep(2, {{"BAAA", "AAAB", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});  // (3,3) back to coal
    writeStep(3, {{"AAAA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});  // (1,3) and (4,2)
    const auto found = findingsOf(Rule::GobTurnsCoal);
    ASSERT_EQ(found.size(), 2u);
    // After the form, field and number the braces give step, seam, column and row. The step is the
    // one where the coal comes back, not the one that had the gob.
    EXPECT_EQ(found[0].place, (FindingPlace{FindingForm::GridEditor, "", 0, 2, 1, 3, 3}));
    EXPECT_EQ(found[0].cells, 1);
    EXPECT_EQ(found[1].place, (FindingPlace{FindingForm::GridEditor, "", 0, 3, 1, 1, 3}));
    // Both gob cells of step 2 are coal in step 3. They share one finding, placed at (1, 3), the
    // first from the top.
    EXPECT_EQ(found[1].cells, 2);
    EXPECT_EQ(FindingMessage(found[0]), "Gob in step 1 is coal again in step 2, at step 2, seam 1, column 3, row 3");

    // Gob that stays gob, or turns open ('1'), is no finding.
    writeStep(2, {{"AABA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    // The cell at (3, 3) is gob in steps 1 and 2 and open in step 3, which covers both harmless
    // changes in one run.
    writeStep(3, {{"AA1A", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    EXPECT_TRUE(findingsOf(Rule::GobTurnsCoal).empty());
}

TEST_F(ModelCheckFixture, AStiffnessPillarMustBeCoalInSomeSeamOfTheLastStep)
{
    m.lmsPillarCount = 2;
    m.lmsPillarX[1] = 1;
    m.lmsPillarY[1] = 3;  // 'B' in seam 1 of step 2
    // Step 2 is the last step. In step 1 the fixture has coal at (2, 2), so judging pillar 1 by
    // that step would miss the finding.
    writeStep(2, {{"BBAA", "ABAA", "AAAA"}, {"AAAA", "A1AA", "AAAA"}});
    // Pillar 1 at (2, 2) is gob in seam 1 and open in seam 2; pillar 2 at
    // (1, 3) is coal in seam 2.
    const auto found = findingsOf(Rule::StiffnessPillarNotCoal);
    ASSERT_EQ(found.size(), 1u);
    // The number is that of the pillar, and the place is its element in the last step, shown in
    // seam 1 although no seam has coal there.
    EXPECT_EQ(found[0].place, (FindingPlace{FindingForm::GridEditor, "", 1, 2, 1, 2, 2}));
    EXPECT_EQ(found[0].severity, FindingSeverity::Error);

    // The pillars stay where they are; switching the stiffness calculation off is enough to drop
    // the rule.
    m.lmsEnabled = 0;
    EXPECT_TRUE(findingsOf(Rule::StiffnessPillarNotCoal).empty());
}

TEST_F(ModelCheckFixture, AMissingOrShortStepFileIsAnErrorAndStopsOnlyWhatNeedsIt)
{
    // Seam 2 gets two rows instead of three, the second only two codes long. Seam 1 has gob at (3,
    // 3), which is coal in step 2, so a comparison of the two steps would give a finding.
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
    // Step 1 is still broken, so both steps are unreadable and are reported in step order. Looking
    // at the last finding works only as long as no warning is present, since warnings come after
    // the errors.
    EXPECT_EQ(all.back().rule, Rule::StepGridsUnreadable);
    EXPECT_EQ(all.back().place.step, 2);
    EXPECT_TRUE(findingsOf(Rule::StiffnessPillarNotCoal).empty()) << "no last step to judge the pillar by";
}

TEST_F(ModelCheckFixture, ErrorsComeBeforeWarnings)
{
    // The changes are made with the warning first, so a list in the order of the changes would
    // fail.
    m.seamDepth[2] = 900;  // warning
    m.faultEnd = 9;        // error
    m.materialCount = 3;   // error
    const auto all = CheckModel(m);
    ASSERT_EQ(all.size(), 3u);
    // Between the two errors the fault comes before the material, the reverse of what their form
    // or number might suggest; the test fixes that order too.
    EXPECT_EQ(all[0].rule, Rule::FaultOutsideGrid);
    EXPECT_EQ(all[1].rule, Rule::UndefinedMaterial);
    EXPECT_EQ(all[2].rule, Rule::SeamDepthOrder);
}

}  // namespace
}  // namespace quarvex::testing
