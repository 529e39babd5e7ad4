#include "core/calc/SeamSolution.h"

#include "core/calc/LibraryExpReplica.h"
#include "core/calc/SeamSweepsSkewed.h"

#include <cmath>
#include <optional>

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

// Every element's stress from its current closure (and, for an open element,
// from the stress it had).
void UpdateStresses(const SeamSystem& s, const PreparedLawTable& laws, const IVector& codes, const DVector& u,
                    DVector& sigma)
{
    for (int i = 1; i <= codes.hi(); ++i) {
        const double epsilon = u[i] / s.seamThickness;
        const int code = codes[i];
        sigma[i] = code == kOpenElementCode ? OpenElementStress(epsilon, sigma[i], s.rockModulus)
                                            : LawStress(laws[static_cast<std::size_t>(code)], epsilon);
    }
}

// The signed change of a sweep with the largest magnitude, and its element;
// on ties the earlier element. Changes that are not a number are left out;
// with none left (an empty row) it is 0 at element 1.
struct LargestChange {
    double change = 0;
    int element = 1;
};

SeamSolutionResult Converged(LaminatedReport& report, int sweeps)
{
    report.text("\nThe Seam took %i Iterations to Converge \n\n", sweeps);
    return {kSeamConverged, sweeps};
}

// The checks after a sweep, in their order, with their report lines: an end
// of the solution, or nothing to go on. magnitude is the largest |change| of
// the sweep (-1 when none is a number); largestChange() gives the change
// itself, which only the progress lines need.
template <class LargestChangeOf>
std::optional<SeamSolutionResult> EndOfSweep(const SeamSystem& s, int sweep, bool lastClosureFinite, double magnitude,
                                             const LargestChangeOf& largestChange, LaminatedReport& report)
{
    // A closure that is not finite spreads along the sweep to element N.
    if (!lastClosureFinite) {
        report.error("Seam Displacements Diverged at Iteration %i \n\n", sweep);
        return SeamSolutionResult{kSeamDiverged, sweep};
    }
    if (sweep % 10 == 0) {
        const LargestChange change = largestChange();
        report.text("Interation = %i, Maximum Displacement Error = %g, at grid element %i \n", sweep, change.change,
                    change.element);
    }
    if (sweep >= s.maxSweeps) {
        report.error("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
        report.text("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
        return SeamSolutionResult{kSeamSweepLimit, sweep};
    }
    if (!((magnitude < 0 ? 0 : magnitude) > s.displacementCriterion))
        return Converged(report, sweep);
    return std::nullopt;
}

// The plain solution: the stresses from the closures, the boundary values,
// then one Gauss-Seidel sweep in place, element after element.
SeamSolutionResult SolvePlain(const SeamSystem& s, const PreparedLawTable& laws, const IVector& codes, DVector& u,
                              DVector& sigma, LaminatedReport& report)
{
    const int n = codes.hi();
    const SweepFactors f = SweepFactorsOf(s);
    for (int sweep = 1;; ++sweep) {
        UpdateStresses(s, laws, codes, u, sigma);
        u[0] = s.westBoundary == 1 ? u[1] : 0;
        u[n + 1] = s.eastBoundary == 1 ? u[n] : 0;

        double magnitude = -1;
        LargestChange largest;
        for (int i = 1; i <= n; ++i) {
            const double old = u[i];
            u[i] = f.keep * old + (u[i - 1] + u[i + 1]) * f.halfOmega - (sigma[i] - s.overburdenStress) * f.k;
            const double change = u[i] - old;
            if (std::fabs(change) > magnitude) {
                magnitude = std::fabs(change);
                largest = {change, i};
            }
        }
        const auto end = EndOfSweep(
            s, sweep, std::isfinite(u[n]), magnitude, [&] { return largest; }, report);
        if (end)
            return *end;
    }
}

// Only called where LibraryExpReplicaUsable() holds, which needs the replica.
void RunSkewedBatch([[maybe_unused]] SkewedSweeps& skewed, [[maybe_unused]] SweepBatchLargest& largest)
{
#ifdef QUARVEX_HAS_EXP_REPLICA
    RunSkewedSweepBatchAvx2(skewed, largest);
#endif
}

// The skewed solution: kSweepsInFlight sweeps a batch, each then checked as
// the plain solution checks it. The closures stay skewed: they are read where
// they lie, and written out only for the sweep that ends the solution.
// Sweeps run past that one are thrown away.
SeamSolutionResult SolveSkewed(const SeamSystem& s, const PreparedLawTable& laws, const IVector& codes, DVector& u,
                               DVector& sigma, LaminatedReport& report, SkewedSweeps& skewed)
{
    const int n = codes.hi();
    PrepareSkewedSweeps(skewed, s, laws, codes, s.vectorSweepLag > 0 ? s.vectorSweepLag : kDefaultSkewLag);
    UpdateStresses(s, laws, codes, u, sigma);  // of the first sweep, from the zero closures
    StartSkewedSweeps(skewed, sigma);
    for (int first = 1;; first += kSweepsInFlight) {
        SweepBatchLargest largest{};
        RunSkewedBatch(skewed, largest);
        for (int q = 0; q < kSweepsInFlight; ++q) {
            const double magnitude = largest[static_cast<std::size_t>(q)];
            auto largestChange = [&] {
                for (int i = 1; i <= n; ++i) {
                    const double change = SkewedClosure(skewed, q, i) - SkewedClosure(skewed, q - 1, i);
                    if (std::fabs(change) == magnitude)
                        return LargestChange{change, i};
                }
                return LargestChange{};
            };
            const bool finite = std::isfinite(SkewedClosure(skewed, q, n));
            if (const auto end = EndOfSweep(s, first + q, finite, magnitude, largestChange, report)) {
                ExtractSkewedSweep(skewed, q, u, sigma);
                return *end;
            }
        }
    }
}

}  // namespace

SeamWorkspace::SeamWorkspace() = default;
SeamWorkspace::~SeamWorkspace() = default;

SkewedSweeps& SeamWorkspace::skewed()
{
    if (!skewed_)
        skewed_ = std::make_unique<SkewedSweeps>();
    return *skewed_;
}

void SeamWorkspace::release() { skewed_.reset(); }

SweepFactors SweepFactorsOf(const SeamSystem& s)
{
    const double omega = s.overRelaxation;
    return {1 - omega, omega / 2, 2 / (s.lambda * s.rockModulus) * (s.elementWidth * s.elementWidth) * omega / 2};
}

SeamSolutionResult SolveSeam(const SeamSystem& s, const LaminatedMaterialTable& table, const IVector& codes, DVector& u,
                             DVector& sigma, LaminatedReport& report, SeamWorkspace& workspace)
{
    report.text("Calculating Seam Displacements \n\n");
    const int n = codes.hi();
    // (the boundary values too: an empty row reads u[1] for its u[0])
    for (int i = 0; i <= n + 1; ++i)
        u[i] = 0;
    for (int i = 1; i <= n; ++i)
        sigma[i] = 0;
    // The element codes do not change during a solution: a code without a
    // stress law fails the first stress evaluation, before any sweep.
    if (const StressFault fault = FirstStressFault(table, codes); fault != StressFault::None) {
        report.error(StressFaultText(fault));
        return {kSeamStressFault, 0};
    }
    if (!(std::fabs(s.firstChange) > s.displacementCriterion))
        return Converged(report, 0);

    const PreparedLawTable laws = PrepareLaws(table);
    // (the skewed layout needs a row of at least one element)
    if (!s.plainSweeps && n >= 1 && LibraryExpReplicaUsable())
        return SolveSkewed(s, laws, codes, u, sigma, report, workspace.skewed());
    return SolvePlain(s, laws, codes, u, sigma, report);
}

}  // namespace quarvex
