#pragma once
// The seam solution's fast path for processors with AVX2 and FMA: the sweeps
// of a batch in the lanes of one vector ("skewed" sweeps). This header and
// SeamSweepsSkewed.cpp lay the row out in plain C++; the arithmetic is
// compiled for AVX2 in SeamSweepsAvx2.cpp. Everywhere else the plain sweeps
// of SeamSolution.cpp run, and tests compare the two bit for bit.
//
// A Gauss-Seidel sweep is one long chain of dependent operations: element i
// needs the new closure of element i-1. The next sweep, though, needs of
// element i only what this sweep has already produced (the new closures of i
// and i+1 and the stress that follows from them), so it can follow a few
// elements behind. Sweep q of a batch follows sweep q - 1 at a lag of D
// elements: at step j, lane q works on element j - q D. What sweep q needs
// of an element (the old closure and the next one, the stress) sweep q - 1
// produced at least D - 1 steps earlier, so one vector operation per step
// updates one element of each of the four sweeps, every lane with exactly
// the operations of the one-sweep-at-a-time solution, in the same order.
//
// The closures are kept skewed: the vector of step j holds (u_0(j),
// u_1(j - D), u_2(j - 2D), u_3(j - 3D)), and the stresses evaluated from it
// the same way (lane q: the stress sweep q + 1 uses at element j - q D).
// Sweep q's old closures are lanes 0..2 of the vector D steps back moved up
// one lane; lane 0 takes the closures of the previous batch's last sweep,
// read from lane 3 of its arrays. So two sets of arrays alternate.
//
// Lanes outside elements 1..n (the first and last 3D + 1 steps) compute
// values no valid lane ever reads; the boundary values (elements 0 and
// n + 1) replace the computed ones in the steps flagged for them, and the
// steps in between run without a check.

#include "core/calc/LaminatedMaterials.h"
#include "core/calc/LibraryExpReplica.h"
#include "core/calc/SeamSolution.h"
#include "core/model/IndexRangeArrays.h"

#include <array>
#include <vector>

namespace quarvex {

// One sweep per lane of a vector of four doubles.
inline constexpr int kSweepsInFlight = 4;

// The kind of a lane's element: 1..6 the material types, 0 the open
// element. A step whose lanes are of different kinds is evaluated once per
// kind present.
inline constexpr int kOpenSweepKind = 0;
inline constexpr int kMixedSweepKind = 7;
// Added to the gob kinds 4 and 5 when the step's gob height factors are all
// 1: the strain over the height factor is then the strain itself (x / 1 is
// x exactly), and the division is left out.
inline constexpr int kUnitHeightSweepKind = 10;
// A step of strain-hardening gob of unit height whose lanes all harden
// (the law's exp branch only).
inline constexpr int kCurvedGobStepKind = 25;

// Where a batch finds the law constants of the four lanes of step j: at
// index 4 j of each array, lane after lane.
struct LawArrays {
    const double *p1, *p2, *p3, *p4, *slope, *dropStrain, *dropStress, *hardening, *kindValues;
};

// The largest |change| of each sweep of a batch, not-a-number changes left
// out, -1 when there is none.
using SweepBatchLargest = std::array<double, kSweepsInFlight>;

struct alignas(32) Lanes4 {
    double lane[4];
};
// The lanes of a run of steps from `slot` on, as one array of doubles, four
// per step: the sweeps read a lane several steps on from a step's vector, so
// the pointer must stand for the vector's whole storage, not one step's four
// values.
inline double* StepLanesFrom(std::vector<Lanes4>& steps, std::size_t slot)
{
    return reinterpret_cast<double*>(steps.data() + slot);
}

struct alignas(32) MaskLanes4 {
    long long lane[4];  // all ones where set
};

struct SkewedSweeps {
    int n = 0;
    int lag = 0;                          // D
    int steps = 0;                        // n + 2 + 3D: steps 0..n+1+3D
    int front = 0;                        // the arrays start D steps before step 0 (zeros)
    int steadyFirst = 0, steadyLast = 0;  // the steps where every lane is an element 1..n
    double keep = 0, halfOmega = 0, k = 0, thickness = 0, overburden = 0, rockModulus = 0;
    int westBoundary = 1, eastBoundary = 1;

    // Per step: the constants of each lane's element (the lanes outside the
    // row take those of element 1 or n), the kind of the step, the kinds
    // present.
    std::vector<Lanes4> p1, p2, p3, p4, slope, dropStrain, dropStress, hardening, kindValues;
    std::vector<int> stepKinds, stepKindSets;
    // Per step: the lanes at an element 1..n, at element 0, at element n + 1.
    std::vector<MaskLanes4> inside, westEdge, eastEdge;
    // Per step: the strain the lanes outside elements 1..n evaluate their
    // law at. Any strain would do, as their stresses are never used; this one
    // keeps the exp of a gob law on its fast path (their closures may be 0).
    std::vector<Lanes4> outsideStrain;

    // The closures and stresses of the last batch run (set `current`) and of
    // the batch before it, front + steps + 1 + 3D vectors each (lane 0 reads
    // the batch before up to 3D steps past the last step).
    std::vector<Lanes4> closures[2], stresses[2];
    int current = 0;

    LawArrays lawArrays() const;
    std::size_t slot(int step) const { return static_cast<std::size_t>(front + step); }
};

// The stresses of a step are evaluated the step after its closures and
// needed D steps after them: the lag must cover their latency (a division
// and an exp) without making the ramps and the steps of mixed laws at the
// kind changes, D per lane each, long. 2 is the least for the boundary
// values to be in place.
inline constexpr int kMinSkewLag = 2;
inline constexpr int kDefaultSkewLag = 6;

// Lays out in `sweeps` the row of the element codes 1..n with the prepared
// laws of the table's slots, in the arrays an earlier layout left (the
// allocations are kept). A lag below kMinSkewLag is taken as that.
void PrepareSkewedSweeps(SkewedSweeps& sweeps, const SeamSystem& system, const PreparedLawTable& laws,
                         const IVector& codes, int lag);

// Makes zero closures the sweep before the first batch, and firstStresses
// (1..n) the stresses its first sweep uses.
void StartSkewedSweeps(SkewedSweeps& sweeps, const DVector& firstStresses);

#ifdef QUARVEX_HAS_EXP_REPLICA
// The next kSweepsInFlight sweeps. Only where LibraryExpReplicaUsable()
// holds (AVX2 and FMA).
void RunSkewedSweepBatchAvx2(SkewedSweeps& sweeps, SweepBatchLargest& largest);
#endif

// u_q(i) of sweep q (0..kSweepsInFlight-1) of the last batch (q = -1: the
// sweep before it, lane 3 of the batch before).
inline double SkewedClosure(const SkewedSweeps& s, int q, int i)
{
    const int set = q >= 0 ? s.current : 1 - s.current;
    const int lane = q >= 0 ? q : q + kSweepsInFlight;
    return s.closures[set][s.slot(i + lane * s.lag)].lane[lane];
}

// Sweep q (0..kSweepsInFlight-1) of the last batch as the plain sweeps leave
// it: its closures u[1..n] with the boundary values u[0] and u[n+1] it
// started from, and the stresses sigma[1..n] it used.
void ExtractSkewedSweep(const SkewedSweeps& sweeps, int q, DVector& u, DVector& sigma);

}  // namespace quarvex
