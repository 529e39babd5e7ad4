// The body of a batch of sweeps (see SeamSweeps.h), written once and compiled
// for each instruction set by the file that includes it: that file names the
// namespace QUARVEX_SWEEP_VARIANT the functions go in, sets the target
// around the inclusion, and its entry point inlines them all. The portable
// sweeps run the wavefront batch below; the AVX2 file takes the stress laws
// for its skewed sweeps (SeamSweepsSkewedBody.h).
//
// Every stress law below is the element law of LaminatedMaterials.h done on
// four elements: both sides of a branch are computed and the lane picks the
// side the comparison of the scalar law picks, so a lane's result is the
// scalar law's result bit for bit (a not-a-number strain fails every
// comparison there as here).

#include "core/calc/SeamSweeps.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace quarvex::sweeps::QUARVEX_SWEEP_VARIANT {

using V4 = double __attribute__((vector_size(32)));
using Mask4 = long long __attribute__((vector_size(32)));
static_assert(kSweepLanes == 4);

#ifndef QUARVEX_SWEEP_INLINE
#define QUARVEX_SWEEP_INLINE [[gnu::always_inline]] inline
#endif

QUARVEX_SWEEP_INLINE void Load(V4& v, const double* p)
{
    std::memcpy(&v, p, sizeof v);
}
QUARVEX_SWEEP_INLINE void Store(double* p, const V4& v)
{
    std::memcpy(p, &v, sizeof v);
}
QUARVEX_SWEEP_INLINE void Splat(V4& v, double x)
{
    v = V4{x, x, x, x};
}
// |x| as std::fabs gives it: the sign bit cleared, whatever the number.
QUARVEX_SWEEP_INLINE void Magnitude(const V4& x, V4& magnitude)
{
    Mask4 bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= 0x7fffffffffffffffLL;
    std::memcpy(&magnitude, &bits, sizeof magnitude);
}

// The stresses of the four lanes from `first` of the law arrays at the
// strains eps (before: the lanes' previous stresses, for the open element).
// ExpLanes::Apply(in, out) is exp on four lanes.
template <class ExpLanes>
QUARVEX_SWEEP_INLINE void BlockStresses(const LawArrays& row, double rockModulus, int kind, std::ptrdiff_t first,
                                        const V4& eps, const double* before, V4& stress)
{
    V4 p1, p2, p3, p4, slope;
    Load(p1, row.p1 + first);
    switch (kind) {
    case 1:
        stress = p1 * eps;
        return;
    case 2: {
        V4 dropStrain, dropStress;
        Load(p2, row.p2 + first);
        Load(p3, row.p3 + first);
        Load(p4, row.p4 + first);
        Load(slope, row.slope + first);
        Load(dropStrain, row.dropStrain + first);
        Load(dropStress, row.dropStress + first);
        const V4 rising = slope * eps;
        const V4 falling = (eps - p2) / dropStrain * dropStress + p1;
        stress = eps < p2 ? rising : (eps < p4 ? falling : p3);
        return;
    }
    case 3: {
        Load(p2, row.p2 + first);
        Load(p3, row.p3 + first);
        Load(slope, row.slope + first);
        const V4 elastic = slope * eps;
        const V4 plastic = (eps - p2) * p3 + p1;
        stress = eps < p2 ? elastic : plastic;
        return;
    }
    case 4:
    case 4 + kUnitHeightSweepKind: {
        Load(p2, row.p2 + first);
        Load(p3, row.p3 + first);
        Load(p4, row.p4 + first);
        Load(slope, row.slope + first);
        const V4 e = kind < kUnitHeightSweepKind ? eps / p4 : eps;
        const V4 initial = slope * e;
        const V4 hardening = (e - p2) * p3 + p1;
        stress = e < p2 ? initial : hardening;
        return;
    }
    case 5:
    case 5 + kUnitHeightSweepKind: {
        V4 hardening, grown, one;
        Load(p4, row.p4 + first);
        Load(slope, row.slope + first);
        Load(hardening, row.hardening + first);
        Splat(one, 1.0);
        const V4 e = kind < kUnitHeightSweepKind ? eps / p4 : eps;
        ExpLanes::Apply(hardening * e, grown);
        const V4 curved = slope * (grown - one);
        const V4 linear = p1 * e;  // equal moduli
        stress = hardening == 0 ? linear : curved;
        return;
    }
    case 6:
        Load(p3, row.p3 + first);
        stress = eps / p3 * p1;
        return;
    default: {  // open element
        V4 previous, nine, tenth, rock, one, zero;
        Load(previous, before);
        Splat(nine, 0.9);
        Splat(tenth, 0.1);
        Splat(rock, rockModulus);
        Splat(one, 1.0);
        Splat(zero, 0.0);
        const V4 closing = nine * previous + (eps - one) * rock * tenth;
        stress = eps <= one ? zero : closing;
        return;
    }
    }
}

// A block of elements of different kinds: each kind present evaluated on all
// four lanes (the other lanes' results, from laws that are not theirs, are
// dropped) and every lane keeps the result of its own kind.
template <class ExpLanes>
QUARVEX_SWEEP_INLINE void MixedBlockStresses(const LawArrays& row, double rockModulus, int kindsPresent,
                                             std::ptrdiff_t first, const V4& eps, const double* before, V4& stress)
{
    V4 laneKinds;
    Load(laneKinds, row.kindValues + first);
    Splat(stress, 0.0);
    for (int kind = kOpenSweepKind; kind <= 6; ++kind) {
        if (!(kindsPresent & (1 << kind)))
            continue;
        V4 ofKind, kindValue;
        BlockStresses<ExpLanes>(row, rockModulus, kind, first, eps, before, ofKind);
        Splat(kindValue, kind);
        stress = laneKinds == kindValue ? ofKind : stress;
    }
}

// The batch: the sweeps and where each stands.
template <class ExpLanes>
struct Batch {
    static constexpr int kLag = 2;  // blocks between one sweep and the next

    const SweepRow& row;
    const SweepBatchStates& states;
    double left[kSweepsInFlight];  // each sweep's newest closure, its next element's west neighbour
    V4 largest[kSweepsInFlight];
    double largestTail[kSweepsInFlight];  // elements of a last, partial block

    QUARVEX_SWEEP_INLINE double* u(int q) const { return states[static_cast<std::size_t>(q) + 1]->u.data(); }
    QUARVEX_SWEEP_INLINE const double* before(int q) const { return states[static_cast<std::size_t>(q)]->u.data(); }

    // The Gauss-Seidel update of one element of sweep q.
    QUARVEX_SWEEP_INLINE void Update(int q, int i)
    {
        const double* previous = before(q);
        const double* load = states[static_cast<std::size_t>(q) + 1]->load.data();
        const double old = previous[i];
        const double updated = row.keep * old + (left[q] + previous[i + 1]) * row.halfOmega - load[i];
        u(q)[i] = updated;
        left[q] = updated;
    }

    // Block b of sweep q, with the boundary values at the ends of the row.
    QUARVEX_SWEEP_INLINE void UpdateBlock(int q, int b)
    {
        const int first = b * kSweepLanes + 1;
        if (b == 0) {
            u(q)[0] = row.westBoundary == 1 ? before(q)[1] : 0;
            left[q] = u(q)[0];
        }
        const int last = first + kSweepLanes - 1 < row.n ? first + kSweepLanes - 1 : row.n;
        for (int i = first; i <= last; ++i)
            Update(q, i);
        if (last == row.n)
            u(q)[row.n + 1] = row.eastBoundary == 1 ? u(q)[row.n] : 0;
    }

    // Block b of every sweep q, with b = t - q kLag inside the row and away
    // from its ends: the sweeps' chains interleaved element by element. All
    // in locals, so that no store to a closure can be taken to change them;
    // the new closures also come back in registers (fresh), as reading the
    // four just stored as one vector would wait for the stores to retire.
    QUARVEX_SWEEP_INLINE void UpdateBlocksInterleaved(int t, V4 (&fresh)[kSweepsInFlight])
    {
        double updates[kSweepsInFlight][kSweepLanes];
        const double keep = row.keep, halfOmega = row.halfOmega;
        double west[kSweepsInFlight];
        double* closures[kSweepsInFlight];
        const double* previous[kSweepsInFlight];
        const double* loads[kSweepsInFlight];
#pragma GCC unroll 8
        for (int q = 0; q < kSweepsInFlight; ++q) {
            const int first = (t - q * kLag) * kSweepLanes + 1;
            west[q] = left[q];
            closures[q] = u(q) + first;
            // Sweep q reads the closures sweep q - 1 wrote kLag blocks ago:
            // one pointer serves both, which spares registers.
            previous[q] = q == 0 ? before(0) + first : closures[q - 1] - kLag * kSweepLanes;
            loads[q] = states[static_cast<std::size_t>(q) + 1]->load.data() + first;
        }
#pragma GCC unroll 4
        for (int lane = 0; lane < kSweepLanes; ++lane) {
#pragma GCC unroll 8
            for (int q = 0; q < kSweepsInFlight; ++q) {
                const double old = previous[q][lane];
                const double updated = keep * old + (west[q] + previous[q][lane + 1]) * halfOmega - loads[q][lane];
                closures[q][lane] = updated;
                updates[q][lane] = updated;
                west[q] = updated;
            }
        }
#pragma GCC unroll 8
        for (int q = 0; q < kSweepsInFlight; ++q) {
            left[q] = west[q];
            fresh[q] = V4{updates[q][0], updates[q][1], updates[q][2], updates[q][3]};
        }
    }

    // The stresses that sweep q's closures of block b give the next sweep,
    // and the largest change of the block.
    QUARVEX_SWEEP_INLINE void FinishBlock(int q, int b, const V4& closure)
    {
        const int first = b * kSweepLanes + 1;
        SweepArrays& used = *states[static_cast<std::size_t>(q) + 1];
        SweepArrays& next = *states[static_cast<std::size_t>(q) + 2];
        const double* closures = used.u.data();
        V4 thickness, stress;
        Splat(thickness, row.thickness);
        const V4 eps = closure / thickness;
        const int kind = row.blockKinds[static_cast<std::size_t>(b)];
        const LawArrays laws = LawArraysOf(row);
        const double* usedStresses = used.sigma.data() + first;
        if (kind == kMixedSweepKind) {
            MixedBlockStresses<ExpLanes>(laws, row.rockModulus, row.blockKindSets[static_cast<std::size_t>(b)], first,
                                         eps, usedStresses, stress);
        } else {
            BlockStresses<ExpLanes>(laws, row.rockModulus, kind, first, eps, usedStresses, stress);
        }
        V4 overburden, k;
        Splat(overburden, row.overburden);
        Splat(k, row.k);
        Store(next.sigma.data() + first, stress);
        Store(next.load.data() + first, (stress - overburden) * k);

        if (first + kSweepLanes - 1 <= row.n) {
            V4 old;
            Load(old, before(q) + first);
            const V4 change = closure - old;
            V4 magnitude;
            Magnitude(change, magnitude);
            largest[q] = magnitude > largest[q] ? magnitude : largest[q];
            return;
        }
        for (int i = first; i <= row.n; ++i) {
            const double magnitude = std::fabs(closures[i] - before(q)[i]);
            if (magnitude > largestTail[q])
                largestTail[q] = magnitude;
        }
    }

    QUARVEX_SWEEP_INLINE void Run(SweepBatchLargest& result)
    {
        for (int q = 0; q < kSweepsInFlight; ++q) {
            Splat(largest[q], -1.0);
            largestTail[q] = -1;
            left[q] = 0;
        }
        const int steps = row.blocks + (kSweepsInFlight - 1) * kLag;
        for (int t = 0; t < steps; ++t) {
            const int newest = t, oldest = t - (kSweepsInFlight - 1) * kLag;
            if (oldest >= 1 && (newest + 1) * kSweepLanes < row.n) {
                V4 fresh[kSweepsInFlight];
                UpdateBlocksInterleaved(t, fresh);
#pragma GCC unroll 8
                for (int q = 0; q < kSweepsInFlight; ++q)
                    FinishBlock(q, t - q * kLag, fresh[q]);
                continue;
            }
            // Near the ends of the row: sweep by sweep, the sweeps that are in it.
            for (int q = 0; q < kSweepsInFlight; ++q)
                if (t - q * kLag >= 0 && t - q * kLag < row.blocks)
                    UpdateBlock(q, t - q * kLag);
            for (int q = 0; q < kSweepsInFlight; ++q)
                if (t - q * kLag >= 0 && t - q * kLag < row.blocks) {
                    V4 closure;
                    Load(closure, u(q) + (t - q * kLag) * kSweepLanes + 1);
                    FinishBlock(q, t - q * kLag, closure);
                }
        }
        for (int q = 0; q < kSweepsInFlight; ++q) {
            double best = largestTail[q];
            for (int lane = 0; lane < kSweepLanes; ++lane)
                best = largest[q][lane] > best ? largest[q][lane] : best;
            result[static_cast<std::size_t>(q)] = best;
        }
    }
};

}  // namespace quarvex::sweeps::QUARVEX_SWEEP_VARIANT
