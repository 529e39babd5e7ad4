#include "core/io/StepGridSaver.h"

#include "core/io/BufferedInput.h"
#include "core/io/RecordCapacity.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/TextFormat.h"

#include <algorithm>
#include <cstring>
#include <array>

namespace quarvex {
namespace {

constexpr int kQuestionsPerSave = 2;

bool HasCells(int columns, int rows) { return columns > 0 && rows > 0; }

void WriteGrids(BlockWriter& out, const ModelRecord& m, const CharCube& cube)
{
    if (!HasCells(m.gridColumns, m.gridRows))
        return;
    const auto columns = static_cast<std::size_t>(m.gridColumns);
    for (int seam = 1; seam <= HeldSeams(m); ++seam) {
        const CharMatrix& grid = cube[seam];
        for (int row = m.gridRows; row >= 1; --row) {
            out.put(std::string_view(grid.strip(row), columns));
            out.put('\n');
        }
    }
}

}  // namespace

StepGridSaver::StepGridSaver(const ModelRecord& model, Prompt& prompt, CharCube cube)
    : model_(model), prompt_(prompt), cube_(std::move(cube))
{
}

bool StepGridSaver::appendSteps(BlockWriter& inputFile)
{
    for (int step = 1; step <= HeldSteps(model_); ++step) {
        bool written = false, unchanged = false;
        if (!loadStep(step, inputFile, written, unchanged))
            return false;
        if (!written)
            WriteGrids(inputFile, model_, cube_);
        if (!unchanged)
            rewriteStepFile(step);
    }
    return true;
}

// A missing step file leaves the cube as it is: the step gets the codes of
// the step before it ('A' for step 1). At the current grid size the rows go
// on to the input file as they are read (written is then set).
bool StepGridSaver::loadStep(int step, BlockWriter& inputFile, bool& written, bool& unchanged)
{
    FilePtr file = OpenForBufferedInput(SeamCodeFileName(model_, step));
    if (!file) {
        prompt_.inform("No grid information has been found. Default Grid information will saved - SF1c",
                       kDefaultCaption, PromptIcon::Warning);
        return true;
    }
    BufferedInput in(file.get());
    if (model_.gridResized == 1)
        return readPreviousSize(in) != CellsRead::Stopped;
    bool plain = false;
    const CellsRead result = readCurrentSize(in, inputFile, plain);
    written = true;
    unchanged = result == CellsRead::Complete && plain && in.atEndExactly();
    return result != CellsRead::Stopped;
}

// Reads the step file into the cube and writes each row on to the input
// file. Rows in the plain layout (their codes, then a line feed) are taken
// and passed on whole; plain tells whether every row was. A row with
// missing codes is written with the values its cells keep; the rows after
// it keep theirs too.
StepGridSaver::CellsRead StepGridSaver::readCurrentSize(BufferedInput& in, BlockWriter& inputFile, bool& plain)
{
    plain = true;
    if (!HasCells(model_.gridColumns, model_.gridRows))
        return CellsRead::Complete;
    const auto columns = static_cast<std::size_t>(model_.gridColumns);
    for (int seam = 1; seam <= HeldSeams(model_); ++seam) {
        CharMatrix& grid = cube_[seam];
        for (int row = model_.gridRows; row >= 1;) {
            std::size_t rows = 0;
            const char* lines = in.peekRows(columns, static_cast<std::size_t>(row), rows);
            if (rows > 0) {
                for (std::size_t i = 0; i < rows; ++i)
                    std::memcpy(grid.strip(row - static_cast<int>(i)), lines + i * (columns + 1), columns);
                inputFile.put(std::string_view(lines, rows * (columns + 1)));
                in.consume(rows * (columns + 1));
                row -= static_cast<int>(rows);
                continue;
            }
            plain = false;
            const CellsRead r = readCells(in, grid.strip(row), model_.gridColumns, seam, row, 1, false);
            if (r == CellsRead::Stopped)
                return r;
            if (r == CellsRead::FileEnded) {
                writeRowsFrom(inputFile, seam, row);
                return r;
            }
            inputFile.put(std::string_view(grid.strip(row), columns));
            inputFile.put('\n');
            in.skipLineFeed();
            --row;
        }
    }
    return CellsRead::Complete;
}

// The rest of the step from row fromRow of seam fromSeam, from the cube.
void StepGridSaver::writeRowsFrom(BlockWriter& out, int fromSeam, int fromRow) const
{
    const auto columns = static_cast<std::size_t>(model_.gridColumns);
    for (int seam = fromSeam; seam <= HeldSeams(model_); ++seam) {
        const CharMatrix& grid = cube_[seam];
        for (int row = seam == fromSeam ? fromRow : model_.gridRows; row >= 1; --row) {
            out.put(std::string_view(grid.strip(row), columns));
            out.put('\n');
        }
    }
}

// The file still has the grid size from before the last resize. Rows count
// from row 1 upwards, so a grown grid gains its new rows at the top and its
// new columns at the right; codes outside the new grid are dropped.
StepGridSaver::CellsRead StepGridSaver::readPreviousSize(BufferedInput& in)
{
    const int oldColumns = model_.previousGridColumns;
    const int oldRows = model_.previousGridRows;
    if (!HasCells(oldColumns, oldRows))
        return CellsRead::Complete;
    for (int seam = 1; seam <= HeldSeams(model_); ++seam) {
        for (int row = oldRows; row >= 1; --row) {
            const bool rowKept = row <= model_.gridRows;
            const int kept = rowKept ? std::min(oldColumns, model_.gridColumns) : 0;
            CellsRead r = CellsRead::Complete;
            if (kept > 0)
                r = readCells(in, cube_[seam].strip(row), kept, seam, row, 1, true);
            if (r == CellsRead::Complete && kept < oldColumns)
                r = readCells(in, nullptr, oldColumns - kept, seam, row, kept + 1, true);
            if (r != CellsRead::Complete)
                return r;
        }
    }
    return CellsRead::Complete;
}

// Reads count codes into cells (or past them when cells is null). Missing
// codes are asked about twice per save; after that the rest of the file is
// taken as missing and its cells keep their values.
StepGridSaver::CellsRead StepGridSaver::readCells(BufferedInput& in, char* cells, int count, int seam, int row,
                                                  int firstColumn, bool resized)
{
    std::array<char, 4096> scratch;
    std::size_t found = 0;
    const auto wanted = static_cast<std::size_t>(count);
    while (found < wanted) {
        const std::size_t chunk = cells ? wanted - found : std::min(scratch.size(), wanted - found);
        const std::size_t got = in.readCodes(cells ? cells + found : scratch.data(), chunk);
        found += got;
        if (got == chunk)
            continue;
        // The file has ended: every further cell is missing and keeps its value.
        while (found < wanted) {
            if (accepted_ >= kQuestionsPerSave)
                return CellsRead::FileEnded;
            if (!askToGoOn(seam, row, firstColumn + static_cast<int>(found), resized))
                return CellsRead::Stopped;
            ++found;
        }
    }
    return CellsRead::Complete;
}

bool StepGridSaver::askToGoOn(int seam, int row, int column, bool resized)
{
    const char* format = resized ? "Error reading the fine mesh codes for Seam # %i,Row # %i, and Col # %i? Do you "
                                   "want to continue?"
                                 : "L3-Error reading the fine mesh codes for Seam # %i,Row # %i, and Col # %i? Do "
                                   "you want to continue?";
    const PromptAnswer answer = prompt_.ask(Format(format, seam, row, column), "Quarvex4.0 Preprocessor",
                                            PromptButtons::YesNo, PromptIcon::Question);
    if (answer != PromptAnswer::Yes)
        return false;
    ++accepted_;
    return true;
}

void StepGridSaver::rewriteStepFile(int step)
{
    ReplacementFile stepFile(SeamCodeFileName(model_, step));
    if (stepFile.open())
        WriteGrids(stepFile.out(), model_, cube_);
    if (!stepFile.close()) {
        prompt_.inform("Error writing the fine mesh codes for temp grid - RI11c\n");
        unwrittenStepFiles_.push_back(stepFile.target());
        return;
    }
    newStepFiles_.push_back(std::move(stepFile));
}

void StepGridSaver::commitStepFiles()
{
    for (ReplacementFile& file : newStepFiles_) {
        if (!file.commit()) {
            prompt_.inform("Error writing the fine mesh codes for temp grid - RI11c\n");
            unwrittenStepFiles_.push_back(file.target());
        }
    }
    // A step file left at the old grid size would be misread by the next
    // save, so after a resize one that could not be rewritten is removed;
    // the input file just written holds its codes.
    if (model_.gridResized == 1) {
        for (const std::string& path : unwrittenStepFiles_)
            std::remove(path.c_str());
    }
    newStepFiles_.clear();
    unwrittenStepFiles_.clear();
}

}  // namespace quarvex
