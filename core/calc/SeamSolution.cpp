#include "core/calc/SeamSolution.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quarvex {
namespace {

// The element kinds of a segment: the material types 1 to 6 and the open element.
constexpr int kOpenKind = 0;

// A run of neighbouring elements with the same code, so one stress law.
struct Segment {
    int first = 0, last = 0;
    int kind = kOpenKind;
    PreparedLaw law;
};

std::vector<Segment> SegmentsOf(const IVector& codes, const LaminatedMaterialTable& table)
{
    std::vector<Segment> segments;
    for (int i = codes.lo(); i <= codes.hi(); ++i) {
        if (!segments.empty() && codes[i] == codes[i - 1]) {
            segments.back().last = i;
            continue;
        }
        Segment s;
        s.first = s.last = i;
        if (codes[i] != kOpenElementCode) {
            s.law = PrepareLaw(table[static_cast<std::size_t>(codes[i])]);
            s.kind = s.law.type;
        }
        segments.push_back(s);
    }
    return segments;
}

StressFault FirstStressFault(const LaminatedMaterialTable& table, const IVector& codes)
{
    for (int i = codes.lo(); i <= codes.hi(); ++i) {
        const StressFault fault = CheckElementCode(codes[i], table);
        if (fault != StressFault::None)
            return fault;
    }
    return StressFault::None;
}

struct SweepConstants {
    double keep;       // 1 - omega
    double halfOmega;  // omega / 2; (a * omega) / 2 == a * (omega / 2) exactly
    double k;          // 2 dx^2 omega / (2 lambda E)
    double thickness;
    double overburden;
    double rockModulus;
};

// The largest change of a sweep; on ties the earlier element stays.
struct LargestChange {
    double magnitude = -1;
    double change = 0;
    int element = 1;
};

// The stresses of one sweep, indexed 0..N+1: sigma as evaluated before the
// sweep, and load[i] = (sigma[i] - p) k, the stress term of the update.
struct StressBuffers {
    std::vector<double> sigma, load;
};

// One sweep over the elements of a segment. Right after element i gets its
// new closure, its stress for the next sweep follows from that closure (and,
// for an open element, from its current stress), exactly as a separate pass
// before the next sweep would find it; done here, the law's arithmetic runs
// alongside the chain of updates from element to element.
template <int Kind>
void SweepSegment(const Segment& segment, const SweepConstants& c, double* u, const StressBuffers& now,
                  StressBuffers& next, LargestChange& largest)
{
    // Local copies: the stores to u could otherwise alias them.
    const double keep = c.keep, halfOmega = c.halfOmega, k = c.k, thickness = c.thickness;
    const double overburden = c.overburden, rockModulus = c.rockModulus;
    const PreparedLaw law = segment.law;
    const double* load = now.load.data();
    const double* sigma = now.sigma.data();
    double* nextSigma = next.sigma.data();
    double* nextLoad = next.load.data();
    LargestChange best = largest;
    for (int i = segment.first; i <= segment.last; ++i) {
        const double old = u[i];
        const double updated = keep * old + (u[i - 1] + u[i + 1]) * halfOmega - load[i];
        u[i] = updated;
        const double change = updated - old;
        if (std::fabs(change) > best.magnitude)
            best = {std::fabs(change), change, i};
        const double epsilon = updated / thickness;
        double stress;
        if constexpr (Kind == kOpenKind)
            stress = OpenElementStress(epsilon, sigma[i], rockModulus);
        else
            stress = TypedLawStress<Kind>(law, epsilon);
        nextSigma[i] = stress;
        nextLoad[i] = (stress - overburden) * k;
    }
    largest = best;
}

void SweepSegmentOfAnyKind(const Segment& segment, const SweepConstants& c, double* u, const StressBuffers& now,
                           StressBuffers& next, LargestChange& largest)
{
    switch (segment.kind) {
    case 1:
        return SweepSegment<1>(segment, c, u, now, next, largest);
    case 2:
        return SweepSegment<2>(segment, c, u, now, next, largest);
    case 3:
        return SweepSegment<3>(segment, c, u, now, next, largest);
    case 4:
        return SweepSegment<4>(segment, c, u, now, next, largest);
    case 5:
        return SweepSegment<5>(segment, c, u, now, next, largest);
    case 6:
        return SweepSegment<6>(segment, c, u, now, next, largest);
    default:
        return SweepSegment<kOpenKind>(segment, c, u, now, next, largest);
    }
}

// The stresses before the first sweep, from zero closure.
void FirstStresses(const std::vector<Segment>& segments, const SweepConstants& c, StressBuffers& now)
{
    for (const Segment& s : segments)
        for (int i = s.first; i <= s.last; ++i) {
            const auto at = static_cast<std::size_t>(i);
            now.sigma[at] = s.kind == kOpenKind ? OpenElementStress(0, 0, c.rockModulus) : LawStress(s.law, 0);
            now.load[at] = (now.sigma[at] - c.overburden) * c.k;
        }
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
    const double omega = s.overRelaxation;
    const double k = 2 / (s.lambda * s.rockModulus) * (s.elementWidth * s.elementWidth) * omega / 2;
    const SweepConstants c{1 - omega, omega / 2, k, s.seamThickness, s.overburdenStress, s.rockModulus};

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

    const std::vector<Segment> segments = SegmentsOf(codes, table);
    const auto size = static_cast<std::size_t>(n) + 2;
    StressBuffers now{std::vector<double>(size), std::vector<double>(size)};
    StressBuffers next = now;
    FirstStresses(segments, c, now);
    // At the end sigma holds the stresses the last sweep used.
    auto keepStresses = [&](const StressBuffers& used) {
        for (int i = 1; i <= n; ++i)
            sigma[i] = used.sigma[static_cast<std::size_t>(i)];
    };

    double* closure = u.data();  // u runs from index 0
    for (int sweep = 1;; ++sweep) {
        closure[0] = s.westBoundary == 1 ? closure[1] : 0;
        closure[n + 1] = s.eastBoundary == 1 ? closure[n] : 0;
        LargestChange largest;
        for (const Segment& segment : segments)
            SweepSegmentOfAnyKind(segment, c, closure, now, next, largest);

        // A closure that is not finite spreads along the sweep to element N.
        if (!std::isfinite(closure[n])) {
            keepStresses(now);
            report.error("Seam Displacements Diverged at Iteration %i \n\n", sweep);
            return {kSeamDiverged, sweep};
        }
        if (sweep % 10 == 0)
            report.text("Interation = %i, Maximum Displacement Error = %g, at grid element %i \n", sweep,
                        largest.change, largest.element);
        if (sweep >= s.maxSweeps) {
            keepStresses(now);
            report.error("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
            report.text("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
            return {kSeamSweepLimit, sweep};
        }
        if (!(std::fabs(largest.change) > s.displacementCriterion)) {
            keepStresses(now);
            report.text("\nThe Seam took %i Iterations to Converge \n\n", sweep);
            return {kSeamConverged, sweep};
        }
        std::swap(now, next);
    }
}

}  // namespace quarvex
