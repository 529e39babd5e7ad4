// The final gob modulus of the calibration wizard: the bounded search
// against stepping through the scan point by point, for a typical gob
// (answer 32460.4 psi, 274604 points into the scan) and for one that no
// modulus fits (where the point-by-point scan never ends; here it is cut
// off after the same number of points).

#include "core/calc/FinalGobModulus.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using quarvex::GobCalibrationPsi;

constexpr GobCalibrationPsi kTypicalGob{1100, 500, 3000, 0.3};
constexpr GobCalibrationPsi kUnfitGob{1e6, 500, 300, 0.3};

void FastSearch(benchmark::State& state, GobCalibrationPsi gob)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(quarvex::FirstFittingGobScanPoint(gob));
}

void PointByPoint(benchmark::State& state, GobCalibrationPsi gob)
{
    for (auto _ : state) {
        std::int64_t k = 0;
        while (k < 274605 && !quarvex::GobScanPointFits(gob, k))
            ++k;
        benchmark::DoNotOptimize(k);
    }
}

BENCHMARK_CAPTURE(FastSearch, typical, kTypicalGob);
BENCHMARK_CAPTURE(FastSearch, no_fit, kUnfitGob);
BENCHMARK_CAPTURE(PointByPoint, typical, kTypicalGob);

}  // namespace
