// The grid editor window on the largest model (4 seams of 2000 x 2000
// codes), timed with its painting: a full repaint of a maximised window at
// every zoom, a zoom change, a seam switch, opening the editor up to its
// first paint, whole-grid edits with their repaint and 12 yield zones with
// the write-back to the widget. Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another. The "rss_MB" counter of the opening is the
// resident memory of the process with the editor open. CPU times are those of
// the whole process: Qt's raster engine may hand large image work to its
// thread pool, which the main thread's clock would not see.
#include "core/io/SeamCodeStore.h"
#include "bench/LargestGridModel.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/grid/GridEditorWindow.h"
#include "gui/grid/CodeGridView.h"
#include "gui/widgets/StepSpinner.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using quarvex::GridEditorWindow;
using quarvex::CodeGridView;
using quarvex::GridRect;

using quarvex::bench::LargestGridModel;
using quarvex::testing::TempFolder;

constexpr int kSize = quarvex::bench::kLargestGridSize;
// A maximised window on a 2560 x 1600 screen: at 5-pixel cells its grid
// shows about 150 000 cells.
const QSize kMaximised(2560, 1600);

QApplication& App()
{
    static int argc = 1;
    static char name[] = "grid_widget_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals may be gone before a static
    // application object, and its destruction would then crash.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Pillars of 40 x 40 'A' between roads of '1' 4 elements wide, in every
// seam; set 1 has core 'A' and 12 zones up to 'Y'.
quarvex::ModelRecord PillarModel(const std::string& folder)
{
    quarvex::ModelRecord model = LargestGridModel(folder);
    model.gridDefined = 1;

    std::string line(kSize, '1');
    std::ofstream file(quarvex::SeamCodeFileName(folder, 1), std::ios::binary);
    for (int seam = 1; seam <= model.seamCount; ++seam)
        for (int row = 0; row < kSize; ++row) {
            const bool pillarRow = row % 44 >= 2 && row % 44 < 42;
            for (int column = 0; column < kSize; ++column)
                line[static_cast<std::size_t>(column)] = pillarRow && column % 44 >= 2 && column % 44 < 42 ? 'A' : '1';
            file << line << '\n';
        }
    return model;
}

long ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

struct Editor {
    TempFolder folder;
    quarvex::ScriptedPrompt prompt;
    quarvex::ModelRecord model = PillarModel(folder.folder());
    std::unique_ptr<GridEditorWindow> window;

    Editor() { App(); }
    void open(int zoom = 10)
    {
        window = std::make_unique<GridEditorWindow>(prompt);
        window->load(model);
        window->resize(kMaximised);
        window->show();
        setZoom(zoom);
        QApplication::processEvents();
        paint();
    }
    CodeGridView& grid() const { return window->grid(); }
    void paint() const { grid().viewport()->repaint(); }
    void setZoom(int position) const
    {
        auto* zoom = window->findChild<quarvex::StepSpinner*>("zoomSpinner");
        zoom->setSliderPosition(position);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) const
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&grid(), &event);
    }
    void trigger(const char* action) const { window->findChild<QAction*>(action)->trigger(); }
    void click(const char* button) const { window->findChild<QPushButton*>(button)->click(); }
    long visibleCells() const
    {
        const QRect area = grid().viewport()->rect();
        const int cell = grid().cellSize();
        return long(area.width() - cell) / cell * ((area.height() - cell) / cell);
    }
};

void BM_FullRepaintMaximised(benchmark::State& state)
{
    Editor editor;
    editor.open(static_cast<int>(state.range(0)));
    for (auto _ : state)
        editor.paint();
    state.counters["cell_px"] = editor.grid().cellSize();
    state.counters["visible_cells"] = static_cast<double>(editor.visibleCells());
}
BENCHMARK(BM_FullRepaintMaximised)
    ->Arg(0)
    ->Arg(6)
    ->Arg(7)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// A full repaint with the whole grid selected (the selection is drawn over
// every cell).
void BM_FullRepaintWholeSelection(benchmark::State& state)
{
    Editor editor;
    editor.open(static_cast<int>(state.range(0)));
    editor.grid().selectAll();
    for (auto _ : state)
        editor.paint();
}
BENCHMARK(BM_FullRepaintWholeSelection)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ZoomChangeWithRepaint(benchmark::State& state)
{
    Editor editor;
    editor.open();
    auto* zoom = editor.window->findChild<quarvex::StepSpinner*>("zoomSpinner");
    bool in = true;
    for (auto _ : state) {
        zoom->triggerAction(in ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        editor.paint();
        in = !in;
    }
}
BENCHMARK(BM_ZoomChangeWithRepaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SwitchSeamWithRepaint(benchmark::State& state)
{
    Editor editor;
    editor.open();
    auto* seamField = editor.window->findChild<QLineEdit*>("seamField");
    int seam = 1;
    for (auto _ : state) {
        seam = seam % 4 + 1;
        seamField->setText(QString::number(seam));
        editor.paint();
    }
}
BENCHMARK(BM_SwitchSeamWithRepaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_OpenEditorToFirstPaint(benchmark::State& state)
{
    Editor editor;
    for (auto _ : state) {
        editor.open();
        state.PauseTiming();
        state.counters["rss_MB"] = static_cast<double>(ResidentMegabytes());
        editor.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditorToFirstPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

// Typing a code into the whole grid and undoing it, each with its repaint.
void BM_TypeIntoWholeGridThenUndo(benchmark::State& state)
{
    Editor editor;
    editor.open(0);
    editor.grid().selectAll();
    for (auto _ : state) {
        editor.press(Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B"));
        editor.paint();
        editor.trigger("undoAction");
        editor.paint();
    }
    state.SetItemsProcessed(state.iterations() * 2);  // items/s: edits per second
}
BENCHMARK(BM_TypeIntoWholeGridThenUndo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_FindAndReplaceWholeGridThenRedo(benchmark::State& state)
{
    Editor editor;
    editor.open(0);
    editor.grid().selectAll();
    editor.window->findChild<QLineEdit*>("replaceField")->setText(QStringLiteral("C"));
    for (auto _ : state) {
        editor.click("findReplaceButton");
        editor.paint();
        state.PauseTiming();
        editor.trigger("undoAction");
        state.ResumeTiming();
        editor.trigger("redoAction");
        editor.paint();
        state.PauseTiming();
        editor.trigger("undoAction");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2);  // items/s: edits per second
}
BENCHMARK(BM_FindAndReplaceWholeGridThenRedo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TwelveYieldZonesWithWriteBack(benchmark::State& state)
{
    Editor editor;
    editor.open(0);
    for (auto _ : state) {
        editor.click("yieldZoneButton");
        editor.paint();
        state.PauseTiming();
        editor.trigger("undoAction");
        editor.prompt.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwelveYieldZonesWithWriteBack)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
