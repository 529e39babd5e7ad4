#pragma once
// The grid part of a save: every step's seam-code file is read into the step
// cube (carrying the codes over to a new grid size when the grid was
// resized), appended to the input file and written anew at the current size.
// The new step files replace the old ones only when the save completes.

#include "core/io/BlockWriter.h"
#include "core/io/ReplacementFile.h"
#include "core/model/IndexRangeArrays.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <string>
#include <vector>

namespace quarvex {

class BufferedInput;

class StepGridSaver {
public:
    // The cube has the current grid size; it carries the codes of one step
    // to the next when a step's file is missing.
    StepGridSaver(const ModelRecord& model, Prompt& prompt, CharCube cube);

    // Appends the grids of steps 1..stepCount to the input file. False when
    // the user stopped the save at a missing code.
    bool appendSteps(BlockWriter& inputFile);

    // Once the input file is saved: puts the new step files in place.
    void commitStepFiles();

private:
    enum class CellsRead { Complete, FileEnded, Stopped };

    // Reads the step's file into the cube; sets unchanged when the file
    // already holds exactly what will be written.
    bool loadStep(int step, BlockWriter& inputFile, bool& written, bool& unchanged);
    CellsRead readCurrentSize(BufferedInput& in, BlockWriter& inputFile, bool& plain);
    void writeRowsFrom(BlockWriter& out, int fromSeam, int fromRow) const;
    CellsRead readPreviousSize(BufferedInput& in);
    CellsRead readCells(BufferedInput& in, char* cells, int count, int seam, int row, int firstColumn,
                        bool resized);
    bool askToGoOn(int seam, int row, int column, bool resized);
    void rewriteStepFile(int step);

    const ModelRecord& model_;
    Prompt& prompt_;
    CharCube cube_;
    int accepted_ = 0;
    std::vector<ReplacementFile> newStepFiles_;
    std::vector<std::string> unwrittenStepFiles_;
};

}  // namespace quarvex
