#include "core/calc/SeamSolution.h"

#include <cmath>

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

void UpdateStresses(const SeamSystem& s, const LaminatedMaterialTable& table, const IVector& codes, const DVector& u,
                    DVector& sigma)
{
    const int n = codes.hi();
    for (int i = 1; i <= n; ++i) {
        const double epsilon = u[i] / s.seamThickness;
        const int code = codes[i];
        sigma[i] = code == kOpenElementCode ? OpenElementStress(epsilon, sigma[i], s.rockModulus)
                                            : MaterialStress(table[static_cast<std::size_t>(code)], epsilon);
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
    const double halfOmega = omega / 2;  // exact: (a * w) / 2 == a * (w / 2)
    const double keep = 1 - omega;

    // The element codes do not change during a solution: a code without a
    // stress law fails the first stress evaluation, before any sweep.
    if (const StressFault fault = FirstStressFault(table, codes); fault != StressFault::None) {
        report.error(StressFaultText(fault));
        return {kSeamStressFault, 0};
    }

    double maxChange = s.firstChange;
    for (int sweep = 1;; ++sweep) {
        if (!(std::fabs(maxChange) > s.displacementCriterion)) {
            report.text("\nThe Seam took %i Iterations to Converge \n\n", sweep - 1);
            return {kSeamConverged, sweep - 1};
        }
        UpdateStresses(s, table, codes, u, sigma);
        u[0] = s.westBoundary == 1 ? u[1] : 0;
        u[n + 1] = s.eastBoundary == 1 ? u[n] : 0;

        double largest = -1;
        int element = 1;
        for (int i = 1; i <= n; ++i) {
            const double old = u[i];
            u[i] = keep * old + (u[i - 1] + u[i + 1]) * halfOmega - (sigma[i] - s.overburdenStress) * k;
            const double change = u[i] - old;
            if (std::fabs(change) > largest) {
                largest = std::fabs(change);
                maxChange = change;
                element = i;
            }
        }
        // A closure that is not finite spreads along the sweep to element N.
        if (!std::isfinite(u[n])) {
            report.error("Seam Displacements Diverged at Iteration %i \n\n", sweep);
            return {kSeamDiverged, sweep};
        }
        if (sweep % 10 == 0)
            report.text("Interation = %i, Maximum Displacement Error = %g, at grid element %i \n", sweep, maxChange,
                        element);
        if (sweep >= s.maxSweeps) {
            report.error("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
            report.text("Maximum Number of Iterations (%i) Reached \n\n", s.maxSweeps);
            return {kSeamSweepLimit, sweep};
        }
    }
}

}  // namespace quarvex
