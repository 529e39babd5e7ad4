#include "core/calc/SeamSolution.h"

#include "core/calc/LibraryExpReplica.h"
#include "core/calc/SeamSweeps.h"
#include "core/calc/SeamSweepsSkewed.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvex {
namespace {

StressFault FirstStressFault(const LaminatedMaterialTable& table, const IVector& codes)
{
    for (int i = codes.lo(); i <= codes.hi(); ++i) {
        const StressFault fault = CheckElementCode(codes[i], table);
        if (fault != StressFault::None)
            return fault;
    }
    return StressFault::None;
}

void SetElementLaw(SweepRow& row, std::size_t at, int kind, const PreparedLaw& law)
{
    row.kinds[at] = kind;
    row.laws[at] = law;
    row.p1[at] = law.p1;
    row.p2[at] = law.p2;
    row.p3[at] = law.p3;
    row.p4[at] = law.p4;
    row.slope[at] = law.slope;
    row.dropStrain[at] = law.dropStrain;
    row.dropStress[at] = law.dropStress;
    row.hardening[at] = law.hardening;
}

// The laws of the elements, element by element; the padding after element
// n repeats element n so that the last block keeps one kind where it can.
SweepRow SweepRowOf(const SeamSystem& s, const LaminatedMaterialTable& table, const IVector& codes)
{
    SweepRow row;
    row.n = codes.hi();
    row.blocks = (row.n + kSweepLanes - 1) / kSweepLanes;
    const double omega = s.overRelaxation;
    row.keep = 1 - omega;
    row.halfOmega = omega / 2;
    row.k = 2 / (s.lambda * s.rockModulus) * (s.elementWidth * s.elementWidth) * omega / 2;
    row.thickness = s.seamThickness;
    row.overburden = s.overburdenStress;
    row.rockModulus = s.rockModulus;
    row.westBoundary = s.westBoundary;
    row.eastBoundary = s.eastBoundary;

    const auto size = static_cast<std::size_t>(row.paddedSize());
    row.kinds.assign(size, kOpenSweepKind);
    row.laws.assign(size, PreparedLaw{});
    for (auto* values : {&row.p1, &row.p2, &row.p3, &row.p4, &row.slope, &row.dropStrain, &row.dropStress,
                         &row.hardening})
        values->assign(size, 0.0);
    for (std::size_t i = 1; i < size; ++i) {
        const int code = codes[static_cast<int>(std::min(i, static_cast<std::size_t>(row.n)))];
        if (code == kOpenElementCode) {
            SetElementLaw(row, i, kOpenSweepKind, PreparedLaw{});
        } else {
            const PreparedLaw law = PrepareLaw(table[static_cast<std::size_t>(code)]);
            SetElementLaw(row, i, law.type, law);
        }
    }
    row.kindValues.assign(row.kinds.begin(), row.kinds.end());
    row.blockKinds.assign(static_cast<std::size_t>(row.blocks), kMixedSweepKind);
    row.blockKindSets.assign(static_cast<std::size_t>(row.blocks), 0);
    for (int b = 0; b < row.blocks; ++b) {
        const auto first = static_cast<std::size_t>(b * kSweepLanes + 1);
        bool uniform = true, unitHeight = true;
        for (std::size_t lane = 0; lane < kSweepLanes; ++lane) {
            uniform = uniform && row.kinds[first + lane] == row.kinds[first];
            unitHeight = unitHeight && row.p4[first + lane] == 1;
            row.blockKindSets[static_cast<std::size_t>(b)] |= 1 << row.kinds[first + lane];
        }
        const int kind = row.kinds[first];
        if (uniform)
            row.blockKinds[static_cast<std::size_t>(b)] =
                (kind == 4 || kind == 5) && unitHeight ? kind + kUnitHeightSweepKind : kind;
    }
    return row;
}

// The stresses before the first sweep, from zero closure.
void FirstStresses(const SweepRow& row, SweepArrays& first)
{
    for (int i = 1; i <= row.n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        first.sigma[at] = row.kinds[at] == kOpenSweepKind ? OpenElementStress(0, 0, row.rockModulus)
                                                          : LawStress(row.laws[at], 0);
        first.load[at] = (first.sigma[at] - row.overburden) * row.k;
    }
}

// The largest change of a sweep, signed, and its element; on ties the
// earlier element. magnitude is the largest |change| the sweep found.
struct LargestChange {
    double change = 0;
    int element = 1;
};

// closureOf(s, i) is u[i] after sweep s.
template <class ClosureOf>
LargestChange FindLargestChange(const ClosureOf& closureOf, int sweep, int n, double magnitude)
{
    for (int i = 1; i <= n; ++i) {
        const double change = closureOf(sweep, i) - closureOf(sweep - 1, i);
        if (std::fabs(change) == magnitude)
            return {change, i};
    }
    return {};
}

template <class SweepArraysOf>
SweepBatchStates PortableBatchStates(SweepArraysOf& sweepArrays, int first)
{
    SweepBatchStates states;
    for (int q = 0; q < kSweepsInFlight + 2; ++q)
        states[static_cast<std::size_t>(q)] = &sweepArrays(first - 1 + q);
    return states;
}

// Only called where LibraryExpReplicaUsable() holds, which needs the replica.
void RunVectorBatch([[maybe_unused]] SkewedSweeps& skewed, [[maybe_unused]] SweepBatchLargest& largest)
{
#ifdef QUARVEX_HAS_EXP_REPLICA
    RunSkewedSweepBatchAvx2(skewed, largest);
#endif
}

}  // namespace

SeamSolutionResult SolveSeam(const SeamSystem& s, const LaminatedMaterialTable& table, const IVector& codes,
                             DVector& u, DVector& sigma, LaminatedReport& report)
{
    report.text("Calculating Seam Displacements \n\n");
    const int n = codes.hi();
    for (int i = 1; i <= n; ++i) {
        u[i] = 0;
        sigma[i] = 0;
    }

    // The element codes do not change during a solution: a code without a
    // stress law fails the first stress evaluation, before any sweep.
    if (const StressFault fault = FirstStressFault(table, codes); fault != StressFault::None) {
        report.error(StressFaultText(fault));
        return {kSeamStressFault, 0};
    }
    if (!(std::fabs(s.firstChange) > s.displacementCriterion)) {
        report.text("\nThe Seam took %i Iterations to Converge \n\n", 0);
        return {kSeamConverged, 0};
    }

    const SweepRow row = SweepRowOf(s, table, codes);
    // Sweep s lives in ring[s % ring size]; sweep 0 is the zero closure.
    constexpr int kRing = kSweepsInFlight + 1;
    std::vector<SweepArrays> ring(kRing);
    for (SweepArrays& arrays : ring)
        for (auto* values : {&arrays.u, &arrays.sigma, &arrays.load})
            values->assign(static_cast<std::size_t>(row.paddedSize()), 0.0);
    auto sweepArrays = [&](int sweep) -> SweepArrays& { return ring[static_cast<std::size_t>(sweep % kRing)]; };
    FirstStresses(row, sweepArrays(1));
    // (the skewed layout needs a row of at least one element)
    const bool vectorSweeps = !s.portableSweeps && n >= 1 && LibraryExpReplicaUsable();
    SkewedSweeps skewed;
    if (vectorSweeps) {
        skewed = PrepareSkewedSweeps(row, s.vectorSweepLag > 0 ? s.vectorSweepLag : kDefaultSkewLag);
        StartSkewedSweeps(skewed, sweepArrays(0), sweepArrays(1));
    }
    // The vector sweeps keep their arrays skewed: a closure is read where it
    // is, and the arrays of a sweep are written out only for the one that
    // ends the solution. batchFirst is the first sweep of the current batch.
    int batchFirst = 1;
    auto closureOf = [&](int sweep, int i) {
        return vectorSweeps ? SkewedClosure(skewed, sweep - batchFirst, i)
                            : sweepArrays(sweep).u[static_cast<std::size_t>(i)];
    };

    // The closures after the sweep that ends the solution, with the boundary
    // values it started from, and the stresses it used.
    auto keepSweep = [&](int sweep) {
        const SweepArrays& done = sweepArrays(sweep);
        if (vectorSweeps)
            ExtractSkewedSweep(skewed, sweep - batchFirst, sweepArrays(sweep));
        for (int i = 0; i <= n; ++i)
            u[i] = done.u[static_cast<std::size_t>(i)];
        u[n + 1] = closureOf(sweep - 1, n + 1);
        for (int i = 1; i <= n; ++i)
            sigma[i] = done.sigma[static_cast<std::size_t>(i)];
    };

    for (int first = 1;; first += kSweepsInFlight) {
        batchFirst = first;
        SweepBatchLargest largest;
        if (vectorSweeps)
            RunVectorBatch(skewed, largest);
        else
            RunSweepBatchPortable(row, PortableBatchStates(sweepArrays, first), largest);

        for (int q = 0; q < kSweepsInFlight; ++q) {
            const int sweep = first + q;
            // A closure that is not finite spreads along the sweep to element N.
            if (!std::isfinite(closureOf(sweep, n))) {
                keepSweep(sweep);
                report.error("Seam Displacements Diverged at Iteration %i \n\n", sweep);
                return {kSeamDiverged, sweep};
            }
            const double magnitude = largest[static_cast<std::size_t>(q)];
            if (sweep % 10 == 0) {
                const LargestChange change = FindLargestChange(closureOf, sweep, n, magnitude);
                report.text("Interation = %i, Maximum Displacement Error = %g, at grid element %i \n", sweep,
                            change.change, change.element);
            }
            if (sweep >= s.maxSweeps) {
                keepSweep(sweep);
                report.error("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
                report.text("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
                return {kSeamSweepLimit, sweep};
            }
            // With no finite change at all the largest change stays 0.
            if (!((magnitude < 0 ? 0 : magnitude) > s.displacementCriterion)) {
                keepSweep(sweep);
                report.text("\nThe Seam took %i Iterations to Converge \n\n", sweep);
                return {kSeamConverged, sweep};
            }
        }
    }
}

}  // namespace quarvex
