// Painting the grids from a large mine plan: 10,000 polygons of 20
// vertices (200,000 vertices) drawn in a DXF over twenty steps (500 on each
// layer MINED_STEP1 .. MINED_STEP20, cumulative from their step on, so step
// 20 burns all of them), onto one seam of 2000 x 2000 cells of 10 ft. One
// seam and step (the editor's preview), the whole plan (every step), and
// reading the drawing. The peak resident size of the program is reported
// as a counter (peakMB): memory must stay bounded by one step's codes and
// one raster per seam, not grow with the number of steps.
#include "core/plan/PlanImport.h"

#include "core/io/SeamCodeStore.h"
#include "support/PlanDrawingFiles.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <sys/resource.h>

namespace {

using namespace quarvex;

constexpr int kPlanSteps = 20;
constexpr int kPolygonsPerStep = 500;
constexpr int kVerticesPerPolygon = 20;

ModelRecord PlanBenchModel()
{
    ModelRecord model;
    model.unitSystem = 1;
    model.seamCount = 1;
    model.stepCount = kPlanSteps;
    model.gridColumns = 2000;
    model.gridRows = 2000;
    model.elementWidth = 10;
    model.materialCount = 3;
    return model;
}

// The drawing, written once per program run.
struct LargePlan {
    testing::TempFolder folder;
    std::string path = folder.file("large_plan.dxf");
    LargePlan()
    {
        std::mt19937 random(2024);
        std::uniform_real_distribution<double> place(100, 19900);
        std::uniform_real_distribution<double> size(20, 90);
        std::uniform_real_distribution<double> jag(0.5, 1.0);
        std::vector<testing::PlanShape> shapes;
        for (int step = 1; step <= kPlanSteps; ++step) {
            for (int i = 0; i < kPolygonsPerStep; ++i) {
                testing::PlanShape shape{
                    "MINED_STEP" + std::to_string(step), testing::PlanShapeKind::ClosedLine, {}, {}};
                const double cx = place(random), cy = place(random), r = size(random);
                for (int v = 0; v < kVerticesPerPolygon; ++v) {
                    const double angle = 2 * std::numbers::pi * v / kVerticesPerPolygon;
                    shape.points.push_back(
                        {cx + r * jag(random) * std::cos(angle), cy + r * jag(random) * std::sin(angle)});
                }
                shapes.push_back(std::move(shape));
            }
        }
        testing::WritePlanDxf(path, shapes);
    }
};

const LargePlan& Plan()
{
    static const LargePlan plan;
    return plan;
}

PlanRules BenchRules()
{
    PlanRules rules;
    PlanRule mined;
    mined.layer = "MINED_STEP{n}";
    mined.code = '1';
    mined.steps = *ParseRuleSteps("{n}-");
    rules.rules = {mined};
    return rules;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunPlan(benchmark::State& state, PlanImportScope scope)
{
    const ModelRecord model = PlanBenchModel();
    auto [opened, drawing] = PlanDrawing::open(Plan().path);
    if (opened != PlanDrawingOpen::Opened) {
        state.SkipWithError("the drawing could not be read");
        return;
    }
    const PlanRules rules = BenchRules();
    // Every step holds coal ('A') before the import.
    const StepCodesSource allCoal = [](int, CharCube& cube) {
        std::memset(cube[1].data(), 'A', cube[1].size());
        return true;
    };
    std::size_t changed = 0;
    for (auto _ : state) {
        const PlanImportOutcome outcome = ComputePlanImport(drawing, rules, model, scope, allCoal);
        if (outcome.status != PlanImportStatus::Done) {
            state.SkipWithError("the import failed");
            return;
        }
        changed = 0;
        for (const PlanGridChange& change : outcome.changes)
            changed += change.cellsChanged;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["cellsChanged"] = static_cast<double>(changed);
    state.counters["peakMB"] = PeakMegabytes();
}

void BM_PlanOneSeamAndStep(benchmark::State& state)
{
    PlanImportScope scope;
    scope.onlyStep = kPlanSteps;
    scope.onlySeam = 1;
    RunPlan(state, scope);
}

void BM_PlanAllTwentySteps(benchmark::State& state) { RunPlan(state, {}); }

void BM_PlanReadDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        auto [opened, drawing] = PlanDrawing::open(Plan().path);
        benchmark::DoNotOptimize(drawing.featureCount());
    }
}

BENCHMARK(BM_PlanReadDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanOneSeamAndStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanAllTwentySteps)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
