// The 2-D laminated model on a typical panel: rock modulus 3e6 psi,
// lamination 600 in, depth 1000 ft, seam 7 ft, gob 800 ft wide carrying 30 %
// of the overburden. The seam solution is the hot loop; its figure is the
// time per element update (one element of one sweep, the stress evaluation
// of the sweep included). The whole run adds the search and the reports.
#include "core/calc/LaminatedModel2D.h"
#include "core/prompt/ScriptedPrompt.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::string BenchFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / "quarvex-laminated-bench";
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

void SetTypicalPanel(quarvex::LaminatedModel2D& model)
{
    model.unitCode = 1;  // feet and psi
    model.folderPath = BenchFolder();
    model.rockModulus = 3e6;
    model.poissonsRatio = 0.25;
    model.laminationThickness = 50;  // 600 in
    model.stressGradient = 1.1;
    model.seamDepth = 1000;
    model.seamThickness = 7;
    model.overburdenStress = 1100;
    model.coalStrength = 900;
    model.coalModulus = 300000;
    model.coalPlasticModulus = 0;
    model.gobWidth = 800;
    model.goalGobStress = 0.3 * 1100;
    model.gobInitialModulus = 100;
    model.gobUpperLimitStress = 4000;
    model.gobHeightFactor = 1;
}

// The typical run's final modulus as the one-sweep-at-a-time solution
// found it: a figure only counts when the result has not changed.
constexpr double kTypicalFinalModulus = 0x1.3cfbace5fd1c8p+15;  // 40573.837692174653 psi
constexpr int kTypicalSweeps = 2809;                            // of a seam solution at 40574 psi

// One seam solution at the modulus the typical search ends near, without
// reports, so the figure is the arithmetic of the sweeps. Argument 0 runs the
// sweeps the machine runs (the vector ones with AVX2 and FMA), argument 1 the
// plain sweeps, the portable fallback.
void BM_SeamSolution(benchmark::State& state)
{
    quarvex::ScriptedPrompt prompt;
    quarvex::LaminatedModel2D model(prompt);
    SetTypicalPanel(model);
    model.reportFlag = false;
    model.plainSweeps = state.range(0) == 1;
    if (model.prepareRun() != 0) {
        state.SkipWithError("the typical panel did not lay out");
        return;
    }
    double stress = 0;
    for (auto _ : state) {
        if (model.solveTrialModulus(40574, stress) != quarvex::kSeamConverged) {
            state.SkipWithError("the seam solution failed");
            break;
        }
        benchmark::ClobberMemory();  // DoNotOptimize on a double miscompiles with this GCC
    }
    model.finish(0);
    if (model.lastSeamSweeps != kTypicalSweeps)
        state.SkipWithError("the seam solution took a different number of sweeps");
    // Every solution of the loop takes the same sweeps; shown as seconds
    // (of CPU time) per element update, e.g. "2n" for 2 ns.
    state.counters["sweeps"] = model.lastSeamSweeps;
    state.counters["per_update"] =
        benchmark::Counter(static_cast<double>(model.lastSeamSweeps) * model.elementCount,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeamSolution)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole CalculateGobModulus with both reports written; the arguments as
// for BM_SeamSolution.
void BM_WholeTypicalRun(benchmark::State& state)
{
    quarvex::ScriptedPrompt prompt;
    double modulus = 0;
    int iterations = 0;
    for (auto _ : state) {
        quarvex::LaminatedModel2D model(prompt);
        SetTypicalPanel(model);
        model.plainSweeps = state.range(0) == 1;
        iterations = model.calculateGobModulus();
        modulus = model.finalGobModulus;
        benchmark::ClobberMemory();  // DoNotOptimize on a double miscompiles with this GCC
    }
    if (iterations < 0)
        state.SkipWithError("the typical run failed");
    else if (modulus != kTypicalFinalModulus)
        state.SkipWithError("the typical run found a different final modulus");
    state.counters["final_modulus_psi"] = modulus;
    state.counters["search_iterations"] = iterations;
}
BENCHMARK(BM_WholeTypicalRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
