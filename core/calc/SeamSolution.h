#pragma once
// The seam solution of the 2-D laminated model for one trial gob modulus:
// the closure u of every element under the laminated overburden, from
//     u[i-1] - 2 u[i] + u[i+1] = 2 dx^2 (sigma[i] - p) / (lambda E),
// solved by successive over-relaxation. The element stresses follow from the
// closures through the material laws and are evaluated once per sweep,
// before it; the sweep then runs in Gauss-Seidel order.
//
// Two ways to run the sweeps give the same closures, stresses, report lines
// and sweep counts to the last bit: the plain one, one sweep after the other,
// which runs everywhere and is what tests compare against, and the skewed
// one (SeamSweepsSkewed.h), four sweeps at once in the lanes of a vector,
// used where the processor has AVX2 and FMA and the library's exp can be
// reproduced on four lanes (LibraryExpReplica.h).

#include "core/calc/LaminatedMaterials.h"
#include "core/calc/LaminatedReport.h"
#include "core/model/IndexRangeArrays.h"

#include <memory>

namespace quarvex {

struct SeamSystem {
    double rockModulus = 0;       // E
    double lambda = 0;            // laminated plate constant
    double seamThickness = 0;     // h
    double overburdenStress = 0;  // p
    double elementWidth = 0;      // dx
    double overRelaxation = 1.65;
    double displacementCriterion = 0;
    double firstChange = 0;  // above the criterion, so the first sweep runs
    int maxSweeps = 200000;
    int westBoundary = 1;  // 1 symmetric, 0 fixed at zero closure
    int eastBoundary = 1;
    // The plain sweeps even on a processor that runs the vector ones; both
    // give the same results, which is what tests compare.
    bool plainSweeps = false;
    // The lag in elements between the sweeps of the vector sweeps' lanes (at
    // least 2); 0 takes the one tuned for speed. Tests vary it.
    int vectorSweepLag = 0;
};

// The factors of the over-relaxed update of one element,
//     u[i] = keep u[i] + (u[i-1] + u[i+1]) halfOmega - (sigma[i] - p) k,
// with keep = 1 - omega, halfOmega = omega / 2 ((a omega) / 2 is a (omega /
// 2) exactly) and k = 2 / (lambda E) dx^2 omega / 2, rounded in that order.
// Both ways of sweeping take them from here.
struct SweepFactors {
    double keep = 0;
    double halfOmega = 0;
    double k = 0;
};

SweepFactors SweepFactorsOf(const SeamSystem& system);

// A closure that stops being a finite number (an unstable stiff material,
// a zero rock modulus) fails the solution instead of passing for converged.
enum SeamSolutionCode { kSeamConverged = 0, kSeamStressFault = -11, kSeamSweepLimit = -12, kSeamDiverged = -13 };

struct SeamSolutionResult {
    int code = kSeamConverged;
    int sweeps = 0;  // the sweeps performed, the converging one included
};

struct SkewedSweeps;

// The arrays the vector sweeps work in, kept by a caller that solves a row
// many times (the model's search) so that they are allocated once: a few
// hundred kilobytes allocated and given back with every solution make the
// heap grow and shrink each time, and the page faults of that cost more
// than the sweeps themselves on a typical panel.
class SeamWorkspace {
public:
    SeamWorkspace();
    ~SeamWorkspace();
    SeamWorkspace(const SeamWorkspace&) = delete;
    SeamWorkspace& operator=(const SeamWorkspace&) = delete;

    SkewedSweeps& skewed();  // allocated on first use
    void release();

private:
    std::unique_ptr<SkewedSweeps> skewed_;
};

// Solves for the closures u[0..N+1] and leaves in sigma[1..N] the stresses
// evaluated before the last sweep. Both start from zero. codes[1..N] are the
// element codes. Progress goes to the text report every tenth sweep; a
// failure is written to the error report. Nothing of an earlier solution in
// the workspace is used.
SeamSolutionResult SolveSeam(const SeamSystem& system, const LaminatedMaterialTable& table, const IVector& codes,
                             DVector& u, DVector& sigma, LaminatedReport& report, SeamWorkspace& workspace);

}  // namespace quarvex
