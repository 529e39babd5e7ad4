// The batch of skewed sweeps (see SeamSweepsSkewed.h) for AVX2: included only
// by SeamSweepsAvx2.cpp after SeamSweepsAvx2Laws.h (the stress laws on four
// lanes), inside its target region, with ExpLanes the four-lane exp that
// falls back to the library off the replica's path.

#include "core/calc/SeamSweepsSkewed.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <immintrin.h>

namespace quarvex::sweeps::avx2 {

// A store to the skewed arrays as the doubles it is, so that the compiler
// need not assume it changed anything else (the arrays' addresses, the step
// kinds) and load those again.
QUARVEX_SWEEP_INLINE void StoreSkewed(double* p, const V4& v)
{
    *reinterpret_cast<V4*>(__builtin_assume_aligned(p, 32)) = v;
}

template <class ExpLanes>
struct SkewedBatch {
    SkewedSweeps& s;
    double* closures = nullptr;  // this batch's, step 0
    double* stresses = nullptr;
    const double* closuresBefore = nullptr;  // lane 3 of the batch before, step 3D
    const double* stressesBefore = nullptr;
    LawArrays laws{};
    std::ptrdiff_t lagLanes = 0;  // 4D: a lag in doubles
    V4 keep{}, halfOmega{}, k{}, thickness{}, overburden{};

    // Lane q: what lane q - 1 stored D steps before step j; lane 0: the
    // previous batch's last sweep at the element of step j.
    QUARVEX_SWEEP_INLINE V4 FromSweepBefore(const double* skewed, const double* before, int j) const
    {
        const std::ptrdiff_t at = 4 * static_cast<std::ptrdiff_t>(j);
        const __m256d earlier = _mm256_permute4x64_pd(_mm256_load_pd(skewed + at - lagLanes), 0x90);
        const __m256d shifted = _mm256_blend_pd(earlier, _mm256_broadcast_sd(before + at), 1);
        V4 v;
        std::memcpy(&v, &shifted, sizeof v);
        return v;
    }

    // The strain-hardening gob law on the lanes of that kind; the others take
    // exp(1), which keeps the exp on its fast path (their hardening is 0).
    QUARVEX_SWEEP_INLINE void CurvedGobLanes(std::ptrdiff_t first, const V4& eps, const V4& laneKinds, V4& stress) const
    {
        V4 p1, p4, slope, hardening, grown, one, five;
        Load(p1, laws.p1 + first);
        Load(p4, laws.p4 + first);
        Load(slope, laws.slope + first);
        Load(hardening, laws.hardening + first);
        Splat(one, 1.0);
        Splat(five, 5.0);
        const V4 e = eps / p4;
        const V4 argument = laneKinds == five ? hardening * e : one;
        ExpLanes::Apply(argument, grown);
        const V4 curved = slope * (grown - one);
        const V4 linear = p1 * e;  // equal moduli
        stress = hardening == 0 ? linear : curved;
    }

    // A step whose lanes are of different kinds: each kind present evaluated
    // on all four lanes and every lane keeps the result of its own kind.
    QUARVEX_SWEEP_INLINE void MixedStresses(int j, const V4& eps, const double* before, V4& stress) const
    {
        const int kindsPresent = s.stepKindSets[static_cast<std::size_t>(j)];
        const std::ptrdiff_t first = 4 * static_cast<std::ptrdiff_t>(j);
        V4 laneKinds;
        Load(laneKinds, laws.kindValues + first);
        Splat(stress, 0.0);
        for (int kind = kOpenSweepKind; kind <= 6; ++kind) {
            if (!(kindsPresent & (1 << kind)))
                continue;
            V4 ofKind, kindValue;
            if (kind == 5)
                CurvedGobLanes(first, eps, laneKinds, ofKind);
            else
                KindStresses<ExpLanes>(laws, s.rockModulus, kind, first, eps, before, ofKind);
            Splat(kindValue, kind);
            stress = laneKinds == kindValue ? ofKind : stress;
        }
    }

    QUARVEX_SWEEP_INLINE void Stresses(int j, const V4& eps, const V4& before, V4& stress) const
    {
        const auto at = static_cast<std::size_t>(j);
        const int kind = s.stepKinds[at];
        static constexpr double kNoStresses[kSweepsInFlight] = {};
        alignas(32) double beforeLanes[kSweepsInFlight];
        const std::ptrdiff_t first = 4 * static_cast<std::ptrdiff_t>(j);
        if (kind == kCurvedGobStepKind) {
            V4 slope, hardening, grown, one;
            Load(slope, laws.slope + first);
            Load(hardening, laws.hardening + first);
            Splat(one, 1.0);
            ExpLanes::Apply(hardening * eps, grown);
            stress = slope * (grown - one);
        } else if (kind == kMixedSweepKind) {
            Store(beforeLanes, before);
            MixedStresses(j, eps, beforeLanes, stress);
        } else if (kind == kOpenSweepKind) {
            Store(beforeLanes, before);
            KindStresses<ExpLanes>(laws, s.rockModulus, kind, first, eps, beforeLanes, stress);
        } else {
            KindStresses<ExpLanes>(laws, s.rockModulus, kind, first, eps, kNoStresses, stress);
        }
    }

    // What a step hands to the next: its closures (the west neighbours),
    // the old closures of the next step, the largest changes, and its
    // strains with the stresses they start from. The laws of a step are
    // evaluated in the next one, so that their latency (a division, the
    // exp) overlaps the next update instead of holding it up.
    struct Carried {
        V4 west, old, largest, eps, before;
    };

    QUARVEX_SWEEP_INLINE void LawOf(int j, const Carried& c) const
    {
        V4 stress;
        Stresses(j, c.eps, c.before, stress);
        StoreSkewed(stresses + 4 * static_cast<std::ptrdiff_t>(j), stress);
    }

    // Step j: one element of each sweep. At the steps near the ends of the
    // row (Edge) the boundary values replace the computed ones and only the
    // lanes inside the row count for the largest change.
    template <bool Edge>
    QUARVEX_SWEEP_INLINE void Step(int j, Carried& c) const
    {
        const V4 next = FromSweepBefore(closures, closuresBefore, j + 1);
        const V4 sigmaBefore = FromSweepBefore(stresses, stressesBefore, j);
        const V4 load = (sigmaBefore - overburden) * k;
        V4 updated = keep * c.old + (c.west + next) * halfOmega - load;
        const auto at = static_cast<std::size_t>(j);
        Mask4 inside;
        if constexpr (Edge) {
            Mask4 westEdge, eastEdge;
            std::memcpy(&westEdge, s.westEdge[at].lane, sizeof westEdge);
            std::memcpy(&eastEdge, s.eastEdge[at].lane, sizeof eastEdge);
            std::memcpy(&inside, s.inside[at].lane, sizeof inside);
            V4 zero;
            Splat(zero, 0.0);
            updated = westEdge != 0 ? (s.westBoundary == 1 ? next : zero) : updated;
            updated = eastEdge != 0 ? (s.eastBoundary == 1 ? c.west : zero) : updated;
        }
        StoreSkewed(closures + 4 * static_cast<std::ptrdiff_t>(j), updated);
        V4 magnitude;
        Magnitude(updated - c.old, magnitude);
        if constexpr (Edge)
            c.largest = (magnitude > c.largest) & inside ? magnitude : c.largest;
        else
            c.largest = magnitude > c.largest ? magnitude : c.largest;
        V4 eps = updated / thickness;
        if constexpr (Edge) {
            V4 outside;
            Load(outside, s.outsideStrain[at].lane);
            eps = inside != 0 ? eps : outside;
        }
        if (!Edge || j >= 1)
            LawOf(j - 1, c);
        c.eps = eps;
        c.before = sigmaBefore;
        c.west = updated;
        c.old = next;
    }

    QUARVEX_SWEEP_INLINE void Run(SweepBatchLargest& result)
    {
        const int before = s.current;
        s.current = 1 - s.current;
        const std::ptrdiff_t lastLaneStart = 4 * static_cast<std::ptrdiff_t>((kSweepsInFlight - 1) * s.lag) + 3;
        closures = s.closures[s.current][s.slot(0)].lane;
        stresses = s.stresses[s.current][s.slot(0)].lane;
        closuresBefore = StepLanesFrom(s.closures[before], s.slot(0)) + lastLaneStart;
        stressesBefore = StepLanesFrom(s.stresses[before], s.slot(0)) + lastLaneStart;
        laws = s.lawArrays();
        lagLanes = 4 * static_cast<std::ptrdiff_t>(s.lag);
        Splat(keep, s.keep);
        Splat(halfOmega, s.halfOmega);
        Splat(k, s.k);
        Splat(thickness, s.thickness);
        Splat(overburden, s.overburden);

        Carried c{};
        Splat(c.largest, -1.0);
        Splat(c.west, 0.0);  // no lane is inside the row at step -1
        c.old = FromSweepBefore(closures, closuresBefore, 0);
        int j = 0;
        for (const int end = std::min(s.steadyFirst, s.steps); j < end; ++j)
            Step<true>(j, c);
        for (; j <= s.steadyLast; ++j)
            Step<false>(j, c);
        for (; j < s.steps; ++j)
            Step<true>(j, c);
        LawOf(s.steps - 1, c);
        for (int q = 0; q < kSweepsInFlight; ++q)
            result[static_cast<std::size_t>(q)] = c.largest[q];
    }
};

}  // namespace quarvex::sweeps::avx2
