#pragma once
// The sweeps of the seam solution, several at a time.
//
// A Gauss-Seidel sweep is one long chain of dependent operations: element i
// needs the new closure of element i-1. The next sweep, though, needs of
// element i only what this sweep has already produced (the new closures of
// i and i+1 and the stress that follows from them), so it can follow two
// blocks behind. Run as a wavefront, kSweepsInFlight sweeps advance side by
// side and their chains overlap in the processor. Each element still gets
// exactly the operations of the one-sweep-at-a-time solution, in the same
// order, so the closures and stresses are the same to the last bit. Sweeps
// run past the one that ends the solution are thrown away.
//
// The stresses of a block of kSweepLanes elements are evaluated together
// once its closures are known (they are needed by the next sweep only).

#include "core/calc/LaminatedMaterials.h"

#include <array>
#include <vector>

namespace quarvex {

inline constexpr int kSweepLanes = 4;
inline constexpr int kSweepsInFlight = 4;

// Element kinds: 1..6 the material types, 0 the open element; a block whose
// elements are of different kinds is evaluated once per kind.
inline constexpr int kOpenSweepKind = 0;
inline constexpr int kMixedSweepKind = 7;
// Added to the gob kinds 4 and 5 when the block's gob height factors are all
// 1: the strain over the height factor is then the strain itself (x / 1 is
// x exactly), and the division is left out.
inline constexpr int kUnitHeightSweepKind = 10;

// The row as the sweeps see it. The law constants are held per element, so
// that the constants of a block load as one vector; elements past n (up to a
// whole block) are inert padding.
struct SweepRow {
    int n = 0;
    int blocks = 0;  // of kSweepLanes elements
    double keep = 0;       // 1 - omega
    double halfOmega = 0;  // omega / 2; (a omega) / 2 == a (omega / 2) exactly
    double k = 0;          // 2 dx^2 omega / (2 lambda E)
    double thickness = 0;
    double overburden = 0;
    double rockModulus = 0;
    int westBoundary = 1;
    int eastBoundary = 1;
    std::vector<int> kinds;          // per element
    std::vector<double> kindValues;  // the same as numbers, to compare four at once
    std::vector<int> blockKinds;     // per block
    std::vector<int> blockKindSets;  // per block, bit k set when kind k is in it
    std::vector<PreparedLaw> laws;
    std::vector<double> p1, p2, p3, p4, slope, dropStrain, dropStress, hardening;

    int paddedSize() const { return blocks * kSweepLanes + 2; }  // indices 0..N+1 and the padding
};

// Where a batch finds the law constants of four lanes: element e's (or lane
// e's) constants at index e of each array.
struct LawArrays {
    const double *p1, *p2, *p3, *p4, *slope, *dropStrain, *dropStress, *hardening, *kindValues;
};

inline LawArrays LawArraysOf(const SweepRow& row)
{
    return {row.p1.data(),         row.p2.data(),         row.p3.data(),        row.p4.data(),
            row.slope.data(),      row.dropStrain.data(), row.dropStress.data(), row.hardening.data(),
            row.kindValues.data()};
}

// The arrays of one sweep s: the closures u after it, and sigma and load =
// (sigma - p) k, the stresses it used (evaluated from the closures of s - 1).
struct SweepArrays {
    std::vector<double> u, sigma, load;
};

// states[q] holds sweep s0 - 1 + q. A batch runs the sweeps s0 .. s0 +
// kSweepsInFlight - 1: it reads the closures of s0 - 1 and the stresses of
// s0, and writes the closures of its sweeps and the stresses of the sweeps
// after them (the last ones into states[kSweepsInFlight + 1], which may be
// states[0]: only its closures are read). largest[q] is the largest |change|
// of the sweep s0 + q, not-a-number changes left out, -1 when there is none.
using SweepBatchStates = std::array<SweepArrays*, kSweepsInFlight + 2>;
using SweepBatchLargest = std::array<double, kSweepsInFlight>;

// Portable C++; exp from the C library. Machines with AVX2 and FMA run the
// skewed sweeps of SeamSweepsSkewed.h instead, which give the same results.
void RunSweepBatchPortable(const SweepRow& row, const SweepBatchStates& states, SweepBatchLargest& largest);

}  // namespace quarvex
