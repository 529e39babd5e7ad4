/*
 * Searches for the final gob modulus at which the average stress over the gob equals the goal
 * stress. A run converts the inputs, allocates the arrays, builds the grid, solves the seam at two
 * moduli that enclose the goal, and then narrows them by false position. Each trial changes only
 * the gob's final modulus and solves the whole row again. The inputs are converted in place, so
 * they must be set afresh before another run on the same object. All routes out of a run pass
 * through finish, which releases the arrays; a code of 0 or more is the number of search
 * iterations.
 */
#include "core/calc/LaminatedModel2D.h"

#include "core/model/ModelRecord.h"
#include "core/model/NumberText.h"

#include <cmath>

namespace quarvex {
namespace {

// Called only after createGrid has checked the unit code, so the default stands for codes 2 and 3.
const char* LengthUnitName(int unitCode)
{
    switch (unitCode) {
    case 0: return "in";
    case 1: return "ft";
    default: return "m";
    }
}

// The seam depths the model is made for, in feet and in metres: a depth
// nearer the surface leaves no overburden to find a gob modulus for (the
// search runs to its limit), one deeper than any coal is mined at is a
// mistake.
constexpr double kShallowestSeamFeet = 10, kDeepestSeamFeet = 20000;
constexpr double kShallowestSeamMetres = 3, kDeepestSeamMetres = 6000;

}  // namespace

// Reads the goal off the straight line through both ends. With 200 psi at 100000 and 500 psi at
// 1000000, a goal of 300 gives 100000 + 900000 x 100 / 300 = 400000.
double FalsePositionModulus(double lowModulus, double lowStress, double highModulus, double highStress, double goal)
{
    // Ends of equal stress leave nothing to interpolate (0 / 0).
    double modulus = highStress == lowStress
                         ? lowModulus
                         : lowModulus + (highModulus - lowModulus) * (goal - lowStress) / (highStress - lowStress);
    // As long as the goal lies between the two stresses the result lies between the two moduli. A
    // negative value can only come from extending the line past the ends, and is replaced by a
    // small positive modulus.
    return modulus < 0 ? 100 : modulus;
}

LaminatedModel2D::LaminatedModel2D(Prompt& prompt) : prompt_(prompt) {}

int LaminatedModel2D::calculateGobModulus()
{
    // A refused run also goes through finish, because the arrays are allocated before the grid can
    // be refused.
    if (const int code = prepareRun(); code != 0)
        return finish(code);
    writeInputEcho();
    const int code = search();
    if (code >= 0)
        keepSection();
    return finish(code);
}

// The work arrays are released when the run finishes; the section the gob
// page draws is copied out first.
void LaminatedModel2D::keepSection()
{
    section.layout = layout;
    section.rowCharacters = rowCharacters;
    section.overburdenStress = overburdenStress;
    section.closure.assign(static_cast<std::size_t>(elementCount), 0);
    section.stress.assign(static_cast<std::size_t>(elementCount), 0);
    // The work arrays count from 1 and the section's vectors from 0, hence the shift. The two
    // extra slots at the ends of u_ are not copied.
    for (int i = 1; i <= elementCount; ++i) {
        section.closure[static_cast<std::size_t>(i - 1)] = u_[i];
        section.stress[static_cast<std::size_t>(i - 1)] = sigma_[i];
    }
}

int LaminatedModel2D::prepareRun()
{
    // The former run's modulus and section are cleared first, so a run that fails leaves no old
    // result behind. setUp must precede createGrid, which needs converted lengths, and so must the
    // allocation, because createGrid writes into the arrays.
    finalGobModulus = 0;
    section = {};
    setUp();
    allocateWorkArrays();
    return createGrid();
}

void LaminatedModel2D::allocateWorkArrays()
{
    characters_ = MakeCharVector(1, elementCount);
    codes_ = MakeIntVector(1, elementCount);
    pillarCodes_ = MakeIntVector(1, elementCount);
    // One slot longer than the row at each end, unlike the other arrays; finish has to release it
    // with these same bounds.
    u_ = MakeRealVector(0, elementCount + 1);
    sigma_ = MakeRealVector(1, elementCount);
    for (int i = 0; i <= elementCount + 1; ++i)
        u_[i] = 0;
    // The characters and codes are not set here because createGrid writes every element of both.
    for (int i = 1; i <= elementCount; ++i)
        sigma_[i] = pillarCodes_[i] = 0;
}

void LaminatedModel2D::setUp()
{
    report_ = reportFlag ? LaminatedReport(folderPath) : LaminatedReport();
    if (reportFlag && !report_.opened())
        prompt_.inform("Error in Opening the Vel3Vel2D Output Files - IDD1\n");
    // Without its reports the run still computes: the result does not depend on them.

    yieldZones = kLaminatedYieldZones;
    materialCount = kLaminatedMaterials;
    westBoundary = eastBoundary = 1;
    coalPoissonsRatio = kLaminatedCoalPoissonsRatio;
    gobPoissonsRatio = kLaminatedGobPoissonsRatio;
    // The over-relaxation factor and the sweep limit keep their constructed
    // values (1.65, 200000); a study may set others before the run.
    convertToInternalUnits();
    // Must follow the conversion, so that lambda comes out in the same length unit as the element
    // width. A lamination of 600 in with a ratio of 0.25 gives 600 / sqrt(11.25), about 179 in.
    lambda = std::sqrt(laminationThickness * laminationThickness / ((1 - poissonsRatio * poissonsRatio) * 12));

    // Each pair is one quantity in two units: a millionth of an inch is 2.54e-8 m, and 0.001 psi
    // is 6.89 Pa. Change both values together, or metric and inch runs will stop at different
    // accuracies.
    displacementCriterion = metric() ? 2.54e-8 : 1e-6;
    stressCriterion = metric() ? 6.89475729 : 0.001;
    firstLowModulus = metric() ? 689475729 : 100000;
    firstHighModulus = metric() ? 6894757290 : 1000000;
}

void LaminatedModel2D::convertToInternalUnits()
{
    // Stresses are in psi already, so only lengths change. The gradient is per unit of length and
    // is therefore divided: 1.1 psi per foot becomes about 0.092 psi per inch.
    if (unitCode == 1) {  // feet to inches
        laminationThickness *= inchesPerFoot;
        seamDepth *= inchesPerFoot;
        seamThickness *= inchesPerFoot;
        gobWidth *= inchesPerFoot;
        stressGradient /= inchesPerFoot;
    } else if (unitCode == 3) {  // megapascals to pascals
        // Lengths are in metres already. The gradient is in the list because it is a stress per
        // metre; the first trial moduli are not, because setUp assigns them in pascals.
        for (double* stress : {&rockModulus, &stressGradient, &overburdenStress, &coalStrength, &coalModulus,
                               &coalPlasticModulus, &goalGobStress, &gobInitialModulus, &gobUpperLimitStress})
            *stress *= pascalsPerMegapascal;
    }
}

int LaminatedModel2D::createGrid()
{
    // Comes first because the messages below name a length unit, and a code outside 0 to 3 has
    // none.
    if (unitCode < 0 || unitCode > 3) {
        report_.error("Unit Code Out of Range in Grid Creation Routine - CG1\n");
        return kUnitCodeOutOfRange;
    }
    if (const std::string refusal = layoutRefusal(); !refusal.empty()) {
        report_.error(refusal.c_str());
        prompt_.inform(refusal);
        return kInputOutOfRange;
    }
    layout = LayOutRow(seamDepth, gobWidth, metric());
    if (layout.gobElements < 1) {
        // The element width would be undefined: refuse before any solution.
        const double smallest = SmallestGobWidth(seamDepth, metric()) / (unitCode == 1 ? inchesPerFoot : 1);
        const std::string text = "The Width of Gob is too small for the 2-D gob model: it must be at least " +
                                 FormatNumber("%.6g", smallest) + " " + LengthUnitName(unitCode) + " - CG2\n";
        report_.error(text.c_str());
        prompt_.inform(text);
        return kGobTooNarrow;
    }

    AssignRowCharacters(layout, characters_);
    ConvertCharactersToCodes(characters_, codes_);
    // The first low modulus only fills the gob's place in the table; solveTrialModulus replaces it
    // before each solution.
    CoalAndGobProperties properties{coalStrength,      coalModulus,     coalPlasticModulus,  seamThickness,
                                    gobInitialModulus, firstLowModulus, gobUpperLimitStress, gobHeightFactor};
    materials = BuildMaterialTable(properties, layout.elementWidth);
    std::array<int, kLaminatedMaterialSlots> slotTypes{};
    for (std::size_t slot = 0; slot < slotTypes.size(); ++slot)
        slotTypes[slot] = materials[slot].type;
    ApplyYieldZones(codes_, slotTypes, yieldZones, characters_, pillarCodes_);
    // The yield zones changed the characters only. Without this second conversion the solver would
    // still see solid coal at the edges.
    ConvertCharactersToCodes(characters_, codes_);

    rowCharacters.assign(characters_.data(), static_cast<std::size_t>(elementCount));
    rowPillarCodes.clear();
    // The codes run from 0 to 3, so each becomes a single digit and the string has one character
    // per element.
    for (int i = 1; i <= elementCount; ++i)
        rowPillarCodes += static_cast<char>('0' + pillarCodes_[i]);

    // Built last, from values that are converted and laid out by now. The 0.0254 and the 1 are
    // both one inch, in metres and in inches.
    seam_ = SeamSystem{
        rockModulus,         lambda,         seamThickness,         overburdenStress,
        layout.elementWidth, overRelaxation, displacementCriterion, displacementCriterion + (metric() ? 0.0254 : 1),
        maxSweeps,           westBoundary,   eastBoundary,          plainSweeps};
    return 0;
}

// In the model's own units (inches or metres) the depth must lie in the
// range the model is made for, and the gob must leave the barrier beside it
// at least one element: with N elements in the row, a gob of width G beside
// barriers of width B gets about N G / (2B + G) of them, so B (N - 2) >= G.
std::string LaminatedModel2D::layoutRefusal() const
{
    const double toGiven = unitCode == 1 ? 1 / inchesPerFoot : 1;  // inches back to the feet given
    const double feetOrMetres = metric() ? 1 : inchesPerFoot;
    const double shallowest = (metric() ? kShallowestSeamMetres : kShallowestSeamFeet) * feetOrMetres;
    const double deepest = (metric() ? kDeepestSeamMetres : kDeepestSeamFeet) * feetOrMetres;
    // Written as a negated range so that a depth that is not a number is refused as well.
    if (!(seamDepth >= shallowest && seamDepth <= deepest))
        return "The Seam Depth must be from " + FormatNumber("%.6g", shallowest * toGiven) + " to " +
               FormatNumber("%.6g", deepest * toGiven) + " " + LengthUnitName(unitCode) +
               " for the 2-D gob model - CG2\n";
    // For a 558 ft barrier the limit is 558 x 398 = 222084 ft. The message rounds it down, so the
    // width it quotes is itself accepted.
    const double widest = BarrierWidth(seamDepth, metric()) * (kLaminatedElements - 2);
    // A width that is not a number is let through here, since calling it too large would mislead;
    // LayOutRow then finds no gob elements and the run is refused there.
    if (!(gobWidth <= widest) && !std::isnan(gobWidth))
        return "The Width of Gob is too large for the 2-D gob model: it must be at most " +
               FormatNumber("%.6g", std::floor(widest * toGiven)) + " " + LengthUnitName(unitCode) + " - CG2\n";
    return {};
}

int LaminatedModel2D::solveTrialModulus(double finalModulus, double& averageStress)
{
    // The solver gets the whole table, so changing this one value is enough to set up a trial. u_
    // and sigma_ are passed on as the previous trial left them; they are zeroed only once per run.
    materials[kGobMaterialSlot].p2 = finalModulus;
    const SeamSolutionResult result = SolveSeam(seam_, materials, codes_, u_, sigma_, report_, seamWorkspace_);
    lastSeamSweeps = result.sweeps;
    // After a failed solution averageStress keeps its old value, so callers must test the code
    // before using it.
    if (result.code == kSeamConverged)
        averageStress = averageGobStress();
    return result.code;
}

double LaminatedModel2D::averageGobStress() const
{
    double sum = 0;
    // The open elements at both panel edges are part of the average and lower it while they carry
    // nothing. The divisor is at least 1, because createGrid refuses a row without a gob.
    for (int i = layout.firstGobElement; i <= layout.lastGobElement; ++i)
        sum += sigma_[i];
    return sum / layout.gobElements;
}

int LaminatedModel2D::bracketGoal(BracketEnd& low, BracketEnd& high)
{
    high.modulus = firstHighModulus;
    if (solveTrialModulus(high.modulus, high.stress) != kSeamConverged)
        return kHighEndFailed;
    low.modulus = firstLowModulus;
    if (solveTrialModulus(low.modulus, low.stress) != kSeamConverged)
        return kLowEndFailed;

    // The gob stress grows with the final modulus: move the ends outwards
    // until they enclose the goal.
    for (int expansions = 0; goalGobStress > high.stress; ++expansions) {
        // Tested before the next solution, so the limit counts expansions made; the two starting
        // solutions are not included.
        if (expansions == maxBracketExpansions) {
            report_.error("Maximum Number of Bracket Expansions (%i) Reached in Gob Modulus Calculation: "
                          "the Goal Gob Stress is above every Gob Stress Reached \n\n",
                          maxBracketExpansions);
            return kGoalAboveReach;
        }
        // The old high end lies below the goal, so it serves as the new low end without another
        // solution. If the goal is 900 and the ends gave 200 and 600, the 600 end becomes low and
        // only the new high end is solved.
        low = high;
        high.modulus *= expansionFactor;
        if (solveTrialModulus(high.modulus, high.stress) != kSeamConverged)
            return kHighEndFailed;
    }
    // Runs only if the first low end was already above the goal. After any upward step low.stress
    // is below the goal, so the two loops cannot undo each other.
    for (int expansions = 0; low.stress > goalGobStress; ++expansions) {
        if (expansions == maxBracketExpansions) {
            report_.error("Maximum Number of Bracket Expansions (%i) Reached in Gob Modulus Calculation: "
                          "the Goal Gob Stress is below every Gob Stress Reached \n\n",
                          maxBracketExpansions);
            return kGoalBelowReach;
        }
        high = low;
        low.modulus /= expansionFactor;
        if (solveTrialModulus(low.modulus, low.stress) != kSeamConverged)
            return kLowEndFailed;
    }
    return 0;
}

int LaminatedModel2D::search()
{
    report_.text("Starting iteration to calculate gob modulus\n\n");
    BracketEnd low, high;
    if (const int code = bracketGoal(low, high); code != 0)
        return code;

    // Measured at the low end, so a goal that this end already meets finishes the search at
    // iteration 0, without a further trial.
    double error = goalGobStress - low.stress;
    double testModulus = FalsePositionModulus(low.modulus, low.stress, high.modulus, high.stress, goalGobStress);
    reportIteration(0, error, low, high, testModulus, 0);
    for (int iteration = 0;;) {
        if (!(std::fabs(error) > stressCriterion)) {
            // By this point testModulus has been interpolated once more from the last trial's
            // stress, so the value returned is one step finer than the modulus last solved.
            finalGobModulus = testModulus;
            return iteration;
        }
        // The count is raised before the solution and the limit itself is refused, so at most
        // maxSearchIterations - 1 trials are solved here.
        if (++iteration == maxSearchIterations) {
            report_.error("Maximum Number of Iterations (%i) Reached in Gob Modulus Calculation \n\n",
                          maxSearchIterations);
            return kSearchLimit;
        }
        double testStress = 0;
        if (solveTrialModulus(testModulus, testStress) != kSeamConverged)
            return kSearchSolveFailed;
        error = goalGobStress - testStress;
        // Reported before an end is replaced, so the text shows the bracket from which this test
        // modulus was interpolated.
        reportIteration(iteration, error, low, high, testModulus, testStress);
        // The trial replaces the end on its own side of the goal, which keeps the goal enclosed.
        // With ends at 200 and 500 and a goal of 300, a trial stress of 340 becomes the new high
        // end.
        if (goalGobStress > testStress)
            low = {testModulus, testStress};
        else
            high = {testModulus, testStress};
        testModulus = FalsePositionModulus(low.modulus, low.stress, high.modulus, high.stress, goalGobStress);
    }
}

void LaminatedModel2D::reportIteration(int iteration, double error, const BracketEnd& low, const BracketEnd& high,
                                       double testModulus, double testStress)
{
    report_.text("Iteration = %i, Stress Error = %g \n", iteration, error);
    // Iteration 0 comes before any trial of the search, so there is no test stress to print.
    if (iteration == 0)
        report_.text("low stress = %g, goal stress = %g, high stress = %g \n", low.stress, goalGobStress, high.stress);
    else
        report_.text("low stress = %g, test stress = %g, high stress = %g, goal stress = %g \n", low.stress, testStress,
                     high.stress, goalGobStress);
    report_.text("low modulus = %g, test modulus = %g, high modulus = %g \n\n", low.modulus, testModulus, high.modulus);
}

int LaminatedModel2D::finish(int code)
{
    if (code >= 0)
        report_.text("Freeing Program Memory\n\n");
    // The bounds must repeat those used in allocateWorkArrays. Whatever is still needed has to be
    // copied out before this point, as keepSection does.
    ReleaseCharVector(characters_, 1, elementCount);
    ReleaseIntVector(codes_, 1, elementCount);
    ReleaseIntVector(pillarCodes_, 1, elementCount);
    ReleaseRealVector(u_, 0, elementCount + 1);
    ReleaseRealVector(sigma_, 1, elementCount);
    seamWorkspace_.release();
    // Closed last, after the final text has been written; the code is then handed back unchanged.
    report_.close();
    return code;
}

}  // namespace quarvex
