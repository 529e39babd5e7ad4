#pragma once
// The 2-D laminated model: finds the final modulus of a strain-hardening gob
// for which an idealised cross-section through a mined panel carries a
// given average vertical stress on its gob.
//
// One object serves one run: the caller sets the inputs (in the units of its
// unit system), calls CalculateGobModulus once and reads finalGobModulus (psi
// for unit codes 0 and 1, pascals for 2 and 3). Every run writes the reports
// "Vel3Vel2D.out" and "Vel3Vel2D.err" into folderPath.

#include "core/calc/LaminatedGrid.h"
#include "core/calc/LaminatedMaterials.h"
#include "core/calc/LaminatedReport.h"
#include "core/calc/SeamSolution.h"
#include "core/model/IndexRangeArrays.h"
#include "core/prompt/Prompt.h"

#include <string>
#include <vector>

namespace quarvex {

// The cross-section of the last seam solution of a successful run, in the
// model's internal units (inches or metres, psi or pascals): the closure and
// vertical stress of elements 1..N, the row's element characters and where
// the gob lies in it.
struct LaminatedSection {
    LaminatedLayout layout;
    std::string rowCharacters;
    std::vector<double> closure;
    std::vector<double> stress;
    double overburdenStress = 0;
};

// A stress of the run back in the units the model was given: the run works
// in pascals where it was given megapascals (unit system 3).
inline double StressInGivenUnits(double internal, int unitCode) { return internal * (unitCode == 3 ? 0.000001 : 1); }

// Results of CalculateGobModulus: 0 or more is the number of search
// iterations of a successful run; a negative value names the failure.
enum GobModulusCode {
    kLowEndFailed = -1,        // a seam solution failed at the low end of the bracket
    kHighEndFailed = -2,       // ... at the high end
    kSearchSolveFailed = -3,   // ... during the search iterations
    kGobTooNarrow = -4,        // no whole gob element fits; rejected before the run
    kGoalAboveReach = -5,      // the bracket grew to its limit below the goal
    kGoalBelowReach = -6,      // the bracket shrank to its limit above the goal
    kUnitCodeOutOfRange = -7,  // unit code not 0 to 3
    kInputOutOfRange = -8,     // a seam depth or gob width the row cannot be laid out for; rejected before the run
    kSearchLimit = -12,        // the search reached its iteration limit
};

class LaminatedModel2D {
public:
    explicit LaminatedModel2D(Prompt& prompt);

    int calculateGobModulus();

    // The steps of a run, open for callers that study one seam solution:
    // PrepareRun does the set-up, allocation and grid creation (0 or a
    // failure code); SolveTrialModulus solves the seam for one trial final
    // modulus and gives the average gob stress (a seam-solution code);
    // Finish writes the closing line on success, releases the work arrays,
    // closes the reports and returns code.
    int prepareRun();
    int solveTrialModulus(double finalModulus, double& averageStress);
    int finish(int code);

    // Inputs, set by the caller.
    int unitCode = 0;          // 0 in/psi, 1 ft/psi, 2 m/Pa, 3 m/MPa
    std::string folderPath;    // ends with a path separator
    double rockModulus = 0;    // E
    double poissonsRatio = 0;  // of the overburden
    double laminationThickness = 0;
    double stressGradient = 0;
    double seamDepth = 0;
    double seamThickness = 0;
    double overburdenStress = 0;
    double coalStrength = 0;
    double coalModulus = 0;
    double coalPlasticModulus = 0;
    double gobWidth = 0;
    double goalGobStress = 0;
    double gobInitialModulus = 0;
    double gobUpperLimitStress = 0;
    double gobHeightFactor = 0;

    // Constants of the model, set by construction and by the set-up of a run.
    int elementCount = kLaminatedElements;
    int yieldZones = kLaminatedYieldZones;
    int materialCount = kLaminatedMaterials;
    int westBoundary = 1;
    int eastBoundary = 1;
    double coalPoissonsRatio = kLaminatedCoalPoissonsRatio;
    double gobPoissonsRatio = kLaminatedGobPoissonsRatio;
    double overRelaxation = 1.65;
    int maxSweeps = 200000;
    double displacementCriterion = 0;
    double stressCriterion = 0;
    double firstLowModulus = 0;
    double firstHighModulus = 0;
    double expansionFactor = 1.2;
    int maxSearchIterations = 2000;
    // The bracket of the search grows or shrinks by expansionFactor at most
    // this often each way (1.2^100 is about 8e7): a goal that no modulus
    // reaches ends in a failure code instead of an endless loop.
    int maxBracketExpansions = 100;
    bool reportFlag = true;
    // The seam solution's plain sweeps even where its vector sweeps can run;
    // the results are the same either way.
    bool plainSweeps = false;

    // Derived by the set-up and the grid creation, in internal units.
    double lambda = 0;
    LaminatedLayout layout;

    // The result; 0 until a run succeeds.
    double finalGobModulus = 0;

    int lastSeamSweeps = 0;  // sweeps of the latest seam solution

    // Kept after the run for inspection (the work arrays are released).
    LaminatedMaterialTable materials{};
    std::string rowCharacters;   // element codes 1..N after the yield zones
    std::string rowPillarCodes;  // pillar codes 1..N as digits
    // The solution the search ended on; empty until a run succeeds.
    LaminatedSection section;

private:
    struct BracketEnd {
        double modulus = 0;
        double stress = 0;
    };

    void setUp();
    void convertToInternalUnits();
    bool metric() const { return unitCode == 2 || unitCode == 3; }
    void allocateWorkArrays();
    int createGrid();
    // The message refusing a seam depth or gob width outside what the row
    // can be laid out for; empty when both fit.
    std::string layoutRefusal() const;
    void writeInputEcho();
    void writeMaterialEcho();
    int search();
    int bracketGoal(BracketEnd& low, BracketEnd& high);
    double averageGobStress() const;
    void keepSection();
    void reportIteration(int iteration, double error, const BracketEnd& low, const BracketEnd& high, double testModulus,
                         double testStress);

    Prompt& prompt_;
    LaminatedReport report_;
    SeamSystem seam_;
    CVector characters_;
    IVector codes_;
    IVector pillarCodes_;
    DVector u_;
    DVector sigma_;
    SeamWorkspace seamWorkspace_;
};

// False position between the bracket ends; a negative modulus becomes 100
// (internal units) so the gob law stays defined.
double FalsePositionModulus(double lowModulus, double lowStress, double highModulus, double highStress, double goal);

}  // namespace quarvex
