#pragma once
// The grid part of a save: every step's seam-code file is appended to the
// input file and written anew at the current size (carrying the codes over
// to a new grid size when the grid was resized). The new step files replace
// the old ones only when the save completes.
//
// The step cube holds one step's codes. A step file already in the plain
// layout at the current size goes on to the input file as it is read, and
// stays as it is: its codes reach the cube only when a later step needs
// them (a missing file, or one that is read code by code), read again from
// that untouched file. A save of plain files never fills the cube.

#include "core/io/BlockWriter.h"
#include "core/io/ReadAhead.h"
#include "core/io/ReplacementFile.h"
#include "core/model/IndexRangeArrays.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <optional>
#include <string>
#include <vector>

namespace quarvex {

class BufferedInput;

// The message of a step grid too large to hold in memory.
std::string GridCannotBeHeldMessage(const ModelRecord& model);

class StepGridSaver {
public:
    // The grid of the model must be one that StepGridCanBeHeld.
    StepGridSaver(const ModelRecord& model, Prompt& prompt);

    // Appends the grids of steps 1..stepCount to the input file. False when
    // the user stopped the save at a missing code, when the step cube could
    // not be had, or (after the message) when a step file that was there
    // as the save began can no longer be read, or the step folder has
    // gone: default codes never take the place of grids that were lost.
    bool appendSteps(BlockWriter& inputFile);

    // Once the input file is saved: puts the new step files in place.
    void commitStepFiles();

private:
    enum class CellsRead { Complete, FileEnded, Stopped };
    enum class StepSaved { Unchanged, Rewrite, Stopped };

    // A row of a step file, in file order (seams from 1, rows from the top).
    struct RowPosition {
        int seam = 1, row = 1;
    };

    StepSaved saveStep(int step, BlockWriter& inputFile);
    StepSaved saveStepRead(int step, BufferedInput& in, BlockWriter& inputFile);
    // The cube, made on first use and given the codes of the step it lags
    // behind; false (after the message) when its memory is not there.
    bool bringCubeUpToDate();
    // Reports a step file that cannot be read; the save stops.
    StepSaved lost(int step, int error);
    RowPosition endOfStep() const;
    RowPosition passPlainRows(BufferedInput& in, BlockWriter& inputFile) const;
    bool copyPlainRows(const std::string& path, RowPosition end);
    CellsRead readCurrentSize(BufferedInput& in, BlockWriter& inputFile, RowPosition from);
    void writeRowsFrom(BlockWriter& out, int fromSeam, int fromRow) const;
    CellsRead readPreviousSize(BufferedInput& in);
    CellsRead readCells(BufferedInput& in, char* cells, int count, int seam, int row, int firstColumn, bool resized);
    bool askToGoOn(int seam, int row, int column, bool resized);
    void rewriteStepFile(int step);

    const ModelRecord& model_;
    Prompt& prompt_;
    std::optional<CharCube> cube_;
    // The step whose plain file holds the codes the cube should hold; 0
    // when the cube holds them itself.
    int cubeLagsStep_ = 0;
    int accepted_ = 0;
    // Steps whose file was there when the save began (index: step).
    std::vector<bool> presentAtStart_;
    bool stepFolderGone_ = false;
    std::vector<ReplacementFile> newStepFiles_;
    std::vector<std::string> unwrittenStepFiles_;
    // The step files are read one after another through the same memory.
    ReadAheadMemory stepMemory_;
};

}  // namespace quarvex
