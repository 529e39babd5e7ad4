// The model check on the largest model: 4 seams of 2000 x 2000 elements and
// 20 mining steps (320 M codes in 20 step files), in two sequences. A
// mining sequence advances a panel of gob by 100 rows a step, as real
// models do; the churning one changes every row of every step (coal codes
// that alternate), which is the most the grid rules can be made to cost.
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelCheck.h"
#include "core/model/ModelOperations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using quarvex::ModelRecord;

class LargestModel {
public:
    explicit LargestModel(bool churning)
    {
        folder_ = std::filesystem::temp_directory_path() / "quarvex-bench-model-check";
        std::filesystem::create_directories(folder_);
        m.seamCount = 4;
        m.stepCount = 20;
        m.gridColumns = 2000;
        m.gridRows = 2000;
        m.seamDepth = {0, 1000, 1100, 1200, 1300};
        m.seamThickness = {0, 6, 6, 6, 6};
        m.materialCount = 3;
        m.materialType = {1, 5, 1};  // 'A' and 'C' coal, 'B' gob
        m.materialParam[0][0] = m.materialParam[1][0] = m.materialParam[2][0] = 1;
        quarvex::RecountMaterials(m);
        m.lmsEnabled = 1;
        m.lmsPillarX[0] = 1000;
        m.lmsPillarY[0] = 1990;
        m.stepFolder = folder_.string() + "/";

        auto cube = *quarvex::TryCreateStepCube(m);
        for (int step = 1; step <= m.stepCount; ++step) {
            for (int seam = 1; seam <= m.seamCount; ++seam)
                for (int column = 1; column <= m.gridColumns; ++column)
                    for (int row = 1; row <= m.gridRows; ++row)
                        cube[seam][column][row] =
                            churning ? (step % 2 ? 'A' : 'C')
                                     : (row <= 100 * step && column > 500 && column <= 1500 ? 'B' : 'A');
            quarvex::WriteStepFile(quarvex::SeamCodeFileName(m, step), m, cube);
        }
    }
    ~LargestModel() { std::filesystem::remove_all(folder_); }

    ModelRecord m;

private:
    std::filesystem::path folder_;
};

void CheckLargestModel(benchmark::State& state, bool churning)
{
    const LargestModel model(churning);
    for (auto _ : state) {
        auto findings = quarvex::CheckModel(model.m);
        benchmark::DoNotOptimize(findings);
    }
    state.SetItemsProcessed(state.iterations() * 320'000'000LL);
}

void BM_CheckMiningSequence(benchmark::State& state) { CheckLargestModel(state, false); }
BENCHMARK(BM_CheckMiningSequence)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckChurningSequence(benchmark::State& state) { CheckLargestModel(state, true); }
BENCHMARK(BM_CheckChurningSequence)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
