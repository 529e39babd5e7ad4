// The model report of the largest model: 4 seams of 2000 x 2000 elements
// and 20 mining steps (320 M codes in 20 step files), each step advancing a
// panel of open ground with gob behind it. Timed: building the content
// (the model check, counts, extents and reduced planes of all 80 grids)
// and drawing the PDF. The peak resident memory of the program is given as
// a counter, in MB.
#include "LargestGridModel.h"

#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"
#include "core/report/ModelReport.h"
#include "report/ModelReportPdf.h"
#include "support/TempFolder.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

namespace {

using quarvex::ModelRecord;

constexpr int kReportBenchSteps = 20;

ModelRecord ReportBenchModel(const std::string& folder)
{
    ModelRecord m = quarvex::bench::LargestGridModel(folder);
    m.stepCount = kReportBenchSteps;
    m.materialType[25] = 5;  // 'Z' is gob
    auto cube = *quarvex::TryCreateStepCube(m);
    for (int step = 1; step <= m.stepCount; ++step) {
        for (int seam = 1; seam <= m.seamCount; ++seam)
            for (int column = 1; column <= m.gridColumns; ++column)
                for (int row = 1; row <= m.gridRows; ++row) {
                    const bool panel = column > 300 * seam && column <= 300 * seam + 800;
                    const bool mined = panel && row <= 90 * step;
                    cube[seam][column][row] = !mined ? 'A' : row <= 90 * step - 180 ? 'Z' : '1';
                }
        quarvex::WriteStepFile(quarvex::SeamCodeFileName(m, step), m, cube);
    }
    return m;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

void BM_ReportOfLargestModel(benchmark::State& state)
{
    int argc = 1;
    char name[] = "model_report_bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const quarvex::testing::TempFolder folder;
    const ModelRecord model = ReportBenchModel(folder.folder());
    const double before = PeakResidentMegabytes();
    std::size_t bytes = 0;
    int readable = 0;
    for (auto _ : state) {
        const auto report = quarvex::BuildModelReport(model, {});
        readable = static_cast<int>(std::count_if(report->grids.begin(), report->grids.end(),
                                                  [](const quarvex::ReportGrid& grid) { return grid.readable; }));
        const quarvex::ReportPdf pdf = quarvex::ModelReportPdf(*report, quarvex::ReportPaper::A4);
        bytes = pdf.bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["peakRssMB"] = PeakResidentMegabytes();
    state.counters["peakRssBeforeMB"] = before;
    state.counters["gridsRead"] = readable;
    state.counters["pdfMB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReportOfLargestModel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
