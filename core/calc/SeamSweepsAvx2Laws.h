// The stress laws of the seam elements on four lanes at once, for the AVX2
// sweeps: included only by SeamSweepsAvx2.cpp, inside its target region,
// before SeamSweepsSkewedBody.h.
//
// Every law below is the element law of LaminatedMaterials.h done on four
// elements: both sides of a branch are computed and the lane picks the side
// the comparison of the scalar law picks, so a lane's result is the scalar
// law's result bit for bit (a not-a-number strain fails every comparison
// there as here).

#include "core/calc/SeamSweepsSkewed.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace quarvex::sweeps::avx2 {

using V4 = double __attribute__((vector_size(32)));
using Mask4 = long long __attribute__((vector_size(32)));

#ifndef QUARVEX_SWEEP_INLINE
#define QUARVEX_SWEEP_INLINE [[gnu::always_inline]] inline
#endif

QUARVEX_SWEEP_INLINE void Load(V4& v, const double* p) { std::memcpy(&v, p, sizeof v); }
QUARVEX_SWEEP_INLINE void Store(double* p, const V4& v) { std::memcpy(p, &v, sizeof v); }
QUARVEX_SWEEP_INLINE void Splat(V4& v, double x) { v = V4{x, x, x, x}; }
// |x| as std::fabs gives it: the sign bit cleared, whatever the number.
QUARVEX_SWEEP_INLINE void Magnitude(const V4& x, V4& magnitude)
{
    Mask4 bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= 0x7fffffffffffffffLL;
    std::memcpy(&magnitude, &bits, sizeof magnitude);
}

// The stresses of the law of kind `kind` at the strains eps, with the law
// constants of the four lanes from `first` of the law arrays (before: the
// lanes' previous stresses, for the open element). A lane of another kind
// gets a result its caller drops. ExpLanes::Apply(in, out) is exp on four
// lanes.
template <class ExpLanes>
QUARVEX_SWEEP_INLINE void KindStresses(const LawArrays& row, double rockModulus, int kind, std::ptrdiff_t first,
                                       const V4& eps, const double* before, V4& stress)
{
    V4 p1, p2, p3, p4, slope;
    Load(p1, row.p1 + first);
    switch (kind) {
    case 1: stress = p1 * eps; return;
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

}  // namespace quarvex::sweeps::avx2
