// Writing and reading one step of the largest model: 4 seams of 2000 x 2000
// codes (16 M characters) through the seam-code file layout.
#include "core/io/SeamCodeStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// These dimensions fix the byte count given to SetBytesProcessed in both benchmarks, so a change
// here has to be carried over there.
quarvex::ModelRecord LargestStep()
{
    quarvex::ModelRecord m;
    m.seamCount = 4;
    m.gridColumns = 2000;
    m.gridRows = 2000;
    return m;
}

std::string BenchFile() { return (std::filesystem::temp_directory_path() / "quarvex-bench-STEP1.CHR").string(); }

void BM_WriteLargestStep(benchmark::State& state)
{
    const auto model = LargestStep();
    auto cube = *quarvex::TryCreateStepCube(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(quarvex::WriteStepFile(BenchFile(), model, cube));
    // 16,008,000 is 4 x 2000 x 2001: the 16,000,000 codes of the step plus 8,000, one more for
    // each grid row.
    state.SetBytesProcessed(state.iterations() * 16'008'000LL);
}
BENCHMARK(BM_WriteLargestStep)->Unit(benchmark::kMillisecond);

void BM_ReadLargestStep(benchmark::State& state)
{
    const auto model = LargestStep();
    auto cube = *quarvex::TryCreateStepCube(model);
    // The file has to exist before the first read, and writing it ahead of the loop keeps the
    // write out of the timing.
    quarvex::WriteStepFile(BenchFile(), model, cube);
    for (auto _ : state)
        benchmark::DoNotOptimize(quarvex::ReadStepFile(BenchFile(), model, cube));
    state.SetBytesProcessed(state.iterations() * 16'008'000LL);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ReadLargestStep)->Unit(benchmark::kMillisecond);

}  // namespace
