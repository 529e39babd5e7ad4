// The skewed layout of a row and the way in and out of it.
#include "core/calc/SeamSweepsSkewed.h"

#include <algorithm>

namespace quarvex {
namespace {

constexpr long long kAllOnes = -1;

// The law of an element; the open element has none (type 0).
struct ElementLaw {
    const PreparedLawTable& laws;
    const IVector& codes;

    PreparedLaw operator()(std::size_t element) const
    {
        const int code = codes[static_cast<int>(element)];
        return code == kOpenElementCode ? PreparedLaw{} : laws[static_cast<std::size_t>(code)];
    }
};

// The element lane q works on at step j, held to the row so that the lanes
// outside it take the constants of its end elements.
std::size_t LaneElement(const SkewedSweeps& s, int step, int q)
{
    return static_cast<std::size_t>(std::clamp(step - q * s.lag, 1, s.n));
}

void SetStepConstants(SkewedSweeps& s, const ElementLaw& lawOf, int step)
{
    const auto at = static_cast<std::size_t>(step);
    int kindSet = 0;
    bool unitHeight = true, hardens = true;
    for (int q = 0; q < kSweepsInFlight; ++q) {
        const std::size_t e = LaneElement(s, step, q);
        const PreparedLaw law = lawOf(e);
        const int kind = law.type;
        s.p1[at].lane[q] = law.p1;
        s.p2[at].lane[q] = law.p2;
        s.p3[at].lane[q] = law.p3;
        s.p4[at].lane[q] = law.p4;
        s.slope[at].lane[q] = law.slope;
        s.dropStrain[at].lane[q] = law.dropStrain;
        s.dropStress[at].lane[q] = law.dropStress;
        s.hardening[at].lane[q] = law.hardening;
        s.kindValues[at].lane[q] = kind;
        kindSet |= 1 << kind;
        unitHeight = unitHeight && law.p4 == 1;
        hardens = hardens && law.hardening != 0;
        const int element = step - q * s.lag;
        s.inside[at].lane[q] = element >= 1 && element <= s.n ? kAllOnes : 0;
        s.westEdge[at].lane[q] = element == 0 ? kAllOnes : 0;
        s.eastEdge[at].lane[q] = element == s.n + 1 ? kAllOnes : 0;
        const bool curved = kind == 5 && law.hardening != 0;
        s.outsideStrain[at].lane[q] = curved ? law.p4 / law.hardening : 0;  // exp(about 1)
    }
    s.stepKindSets[at] = kindSet;
    const int kind = lawOf(LaneElement(s, step, 0)).type;
    if ((kindSet & (kindSet - 1)) != 0)
        s.stepKinds[at] = kMixedSweepKind;
    else if (kind == 5 && unitHeight && hardens)
        s.stepKinds[at] = kCurvedGobStepKind;
    else
        s.stepKinds[at] = (kind == 4 || kind == 5) && unitHeight ? kind + kUnitHeightSweepKind : kind;
}

// Consecutive steps of mixed kinds evaluate the laws of every kind found in
// any of them: the same laws step after step keep the branches that pick
// them predictable, where a mispredicted one would empty the processor's
// window of the sweeps in flight. The extra lanes' results are dropped.
// Only the strain-hardening gob, with its exp, splits such a run where it
// comes or goes.
void MergeMixedRuns(SkewedSweeps& s)
{
    constexpr int kCurvedGob = 1 << 5;
    auto mixed = [&s](std::size_t step) { return s.stepKinds[step] == kMixedSweepKind; };
    for (std::size_t first = 0; first < s.stepKinds.size();) {
        std::size_t end = first;
        int kinds = 0;
        while (end < s.stepKinds.size() && mixed(end) &&
               (s.stepKindSets[end] & kCurvedGob) == (s.stepKindSets[first] & kCurvedGob))
            kinds |= s.stepKindSets[end++];
        for (std::size_t step = first; step < end; ++step)
            s.stepKindSets[step] = kinds;
        first = end > first ? end : first + 1;
    }
}

}  // namespace

LawArrays SkewedSweeps::lawArrays() const
{
    auto data = [](const std::vector<Lanes4>& values) { return values.front().lane; };
    return {data(p1),         data(p2),         data(p3),        data(p4),        data(slope),
            data(dropStrain), data(dropStress), data(hardening), data(kindValues)};
}

void PrepareSkewedSweeps(SkewedSweeps& s, const SeamSystem& system, const PreparedLawTable& laws, const IVector& codes,
                         int lag)
{
    s.n = codes.hi();
    s.lag = std::max(lag, kMinSkewLag);
    s.steps = s.n + 2 + (kSweepsInFlight - 1) * s.lag;
    s.front = s.lag;
    s.steadyFirst = (kSweepsInFlight - 1) * s.lag + 1;
    s.steadyLast = s.n;
    const SweepFactors factors = SweepFactorsOf(system);
    s.keep = factors.keep;
    s.halfOmega = factors.halfOmega;
    s.k = factors.k;
    s.thickness = system.seamThickness;
    s.overburden = system.overburdenStress;
    s.rockModulus = system.rockModulus;
    s.westBoundary = system.westBoundary;
    s.eastBoundary = system.eastBoundary;

    const auto steps = static_cast<std::size_t>(s.steps);
    for (auto* values :
         {&s.p1, &s.p2, &s.p3, &s.p4, &s.slope, &s.dropStrain, &s.dropStress, &s.hardening, &s.kindValues})
        values->assign(steps, Lanes4{});
    s.outsideStrain.assign(steps, Lanes4{});
    for (auto* masks : {&s.inside, &s.westEdge, &s.eastEdge})
        masks->assign(steps, MaskLanes4{});
    s.stepKinds.assign(steps, kMixedSweepKind);
    s.stepKindSets.assign(steps, 0);
    const ElementLaw lawOf{laws, codes};
    for (int step = 0; step < s.steps; ++step)
        SetStepConstants(s, lawOf, step);
    MergeMixedRuns(s);

    // Lane 0 reads the previous batch up to 3D steps past this batch's last.
    const auto slots = static_cast<std::size_t>(s.front + s.steps + 1 + (kSweepsInFlight - 1) * s.lag);
    for (int set = 0; set < 2; ++set) {
        s.closures[set].assign(slots, Lanes4{});
        s.stresses[set].assign(slots, Lanes4{});
    }
    s.current = 0;
}

void StartSkewedSweeps(SkewedSweeps& s, const DVector& firstStresses)
{
    const int last = kSweepsInFlight - 1;
    s.current = 0;
    for (int i = 1; i <= s.n; ++i)
        s.stresses[0][s.slot(i + last * s.lag)].lane[last] = firstStresses[i];
}

void ExtractSkewedSweep(const SkewedSweeps& s, int q, DVector& u, DVector& sigma)
{
    for (int i = 0; i <= s.n; ++i)
        u[i] = SkewedClosure(s, q, i);
    // The east boundary value a sweep starts from is the one the sweep
    // before it left; its own follows its new closure of element n.
    u[s.n + 1] = SkewedClosure(s, q - 1, s.n + 1);
    // The stresses sweep q used were evaluated in lane q - 1 (lane 3 of the
    // batch before for q = 0).
    const std::vector<Lanes4>& stresses = s.stresses[q >= 1 ? s.current : 1 - s.current];
    const int lane = q >= 1 ? q - 1 : kSweepsInFlight - 1;
    for (int i = 1; i <= s.n; ++i)
        sigma[i] = stresses[s.slot(i + lane * s.lag)].lane[lane];
}

}  // namespace quarvex
