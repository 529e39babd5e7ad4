// The grid editor's heavy operations on the largest model: 4 seams of
// 2000 x 2000 codes. Typing into, find and replace over, undo and redo of a
// whole-grid selection; copy and paste of the whole grid; opening the
// editor and switching seam; 12 yield zones on a grid full of pillars; and
// the painting tools: a flood fill of the whole seam and a brush stroke
// across it, each recorded as one history step.
#include "core/grid/GridEditorSession.h"
#include "core/grid/PaintTools.h"
#include "core/prompt/ScriptedPrompt.h"
#include "bench/LargestGridModel.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using quarvex::GridEditorSession;
using quarvex::GridRect;

using quarvex::bench::LargestGridModel;
using quarvex::testing::TempFolder;

constexpr int kSize = quarvex::bench::kLargestGridSize;
const GridRect kWholeGrid{1, kSize, 1, kSize};

struct OpenEditor {
    TempFolder folder;
    quarvex::ScriptedPrompt prompt;
    GridEditorSession session{LargestGridModel(folder.folder()), prompt};
    OpenEditor() { session.open(); }
};

void BM_TypeCodeIntoWholeGrid(benchmark::State& state)
{
    OpenEditor editor;
    char code = 'B';
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor.session.typeCode(code, kWholeGrid));
        code = code == 'B' ? 'C' : 'B';
    }
}
BENCHMARK(BM_TypeCodeIntoWholeGrid)->Unit(benchmark::kMillisecond);

void BM_FindAndReplaceWholeGrid(benchmark::State& state)
{
    OpenEditor editor;
    editor.session.typeCode('B', GridRect{1, kSize / 2, 1, kSize});
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor.session.findAndReplace(kWholeGrid, 'A', 'C'));
        benchmark::DoNotOptimize(editor.session.findAndReplace(kWholeGrid, 'C', 'A'));
    }
    state.SetItemsProcessed(state.iterations() * 2);  // items/s: replacements per second
}
BENCHMARK(BM_FindAndReplaceWholeGrid)->Unit(benchmark::kMillisecond);

// One iteration is an Undo and a Redo of a whole-grid edit.
void BM_UndoThenRedoWholeGrid(benchmark::State& state)
{
    OpenEditor editor;
    editor.session.typeCode('B', kWholeGrid);
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor.session.undo());
        benchmark::DoNotOptimize(editor.session.redo());
    }
}
BENCHMARK(BM_UndoThenRedoWholeGrid)->Unit(benchmark::kMillisecond);

void BM_CopyAndPasteWholeGrid(benchmark::State& state)
{
    OpenEditor editor;
    for (auto _ : state) {
        const std::string text = editor.session.copy(kWholeGrid);
        benchmark::DoNotOptimize(editor.session.paste(GridRect{1, 1, 1, 1}, text, true));
    }
}
BENCHMARK(BM_CopyAndPasteWholeGrid)->Unit(benchmark::kMillisecond);

void BM_OpenEditorOnLargestModel(benchmark::State& state)
{
    TempFolder folder;
    quarvex::ModelRecord model = LargestGridModel(folder.folder());
    quarvex::ScriptedPrompt prompt;
    GridEditorSession(model, prompt).open();  // writes the step file
    model.gridDefined = 1;
    for (auto _ : state) {
        GridEditorSession session(model, prompt);
        session.open();
        benchmark::DoNotOptimize(session.workingPlane().data());
    }
}
BENCHMARK(BM_OpenEditorOnLargestModel)->Unit(benchmark::kMillisecond);

void BM_SwitchSeam(benchmark::State& state)
{
    OpenEditor editor;
    int seam = 1;
    for (auto _ : state) {
        seam = seam % 4 + 1;
        benchmark::DoNotOptimize(editor.session.switchSeam(seam));
    }
}
BENCHMARK(BM_SwitchSeam)->Unit(benchmark::kMillisecond);

// Pillars of 40 x 40 elements between roads 4 elements wide (about 2100
// pillars, those at the far edges cut by the grid), each peeled by 12 zones
// down to a 16 x 16 core.
void BM_TwelveYieldZonesOnPillarGrid(benchmark::State& state)
{
    OpenEditor editor;
    GridEditorSession& session = editor.session;
    session.typeCode('1', kWholeGrid);
    for (int row = 1; row <= kSize; row += 44)
        for (int column = 1; column <= kSize; column += 44)
            session.typeCode('A', GridRect{row + 2, row + 41, column + 2, column + 41});
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.applyYieldZone());
        state.PauseTiming();
        session.undo();
        editor.prompt.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwelveYieldZonesOnPillarGrid)->Unit(benchmark::kMillisecond);

// One iteration fills the whole seam with another code from its corner
// and records the step.
void BM_FloodFillWholeSeam(benchmark::State& state)
{
    OpenEditor editor;
    GridEditorSession& session = editor.session;
    char code = 'B';
    for (auto _ : state) {
        const quarvex::CellSpans cells = quarvex::FloodFillCells(session.workingPlane(), {1, 1}, code);
        benchmark::DoNotOptimize(session.paint(quarvex::EditAction::FloodFill, cells, code));
        code = code == 'B' ? 'C' : 'B';
    }
}
BENCHMARK(BM_FloodFillWholeSeam)->Unit(benchmark::kMillisecond);

// One iteration is a stroke of a 9-cell brush from corner to corner in
// 400 mouse moves of 5 cells each, then its release; the time per move is
// what the user feels while painting.
void BM_BrushStrokeAcrossSeam(benchmark::State& state)
{
    OpenEditor editor;
    GridEditorSession& session = editor.session;
    char code = 'B';
    constexpr int kMoves = 400;
    for (auto _ : state) {
        session.beginStroke(code);
        quarvex::GridCell last{1, 1};
        for (int move = 1; move <= kMoves; ++move) {
            const quarvex::GridCell next{move * kSize / kMoves, move * kSize / kMoves};
            benchmark::DoNotOptimize(
                session.strokeTo(quarvex::BrushCells(session.workingPlane(), last, next, 9, code)));
            last = next;
        }
        benchmark::DoNotOptimize(session.endStroke());
        code = code == 'B' ? 'C' : 'B';
    }
    state.SetItemsProcessed(state.iterations() * kMoves);  // items/s: mouse moves per second
}
BENCHMARK(BM_BrushStrokeAcrossSeam)->Unit(benchmark::kMillisecond);

}  // namespace
