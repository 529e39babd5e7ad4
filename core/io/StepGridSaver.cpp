#include "core/io/StepGridSaver.h"

#include "core/io/BufferedInput.h"
#include "core/io/RecordCapacity.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/TextFormat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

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

std::string GridCannotBeHeldMessage(const ModelRecord& m)
{
    return Format("The grid of %i by %i elements for %i seams can not be held - SF1d\n", m.gridColumns, m.gridRows,
                  m.seamCount);
}

// Which step files there are is noted as the save begins: one that is
// there then and cannot be read later was taken away during the save.
StepGridSaver::StepGridSaver(const ModelRecord& model, Prompt& prompt)
    : model_(model), prompt_(prompt), presentAtStart_(static_cast<std::size_t>(HeldSteps(model)) + 1, false)
{
    struct stat info {};
    if (!model.stepFolder.empty() && (::stat(model.stepFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
        stepFolderGone_ = true;
    for (int step = 1; step <= HeldSteps(model); ++step)
        presentAtStart_[static_cast<std::size_t>(step)] =
            !stepFolderGone_ && ::stat(SeamCodeFileName(model, step).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool StepGridSaver::appendSteps(BlockWriter& inputFile)
{
    for (int step = 1; step <= HeldSteps(model_); ++step) {
        const StepSaved saved = saveStep(step, inputFile);
        if (saved == StepSaved::Stopped)
            return false;
        if (saved == StepSaved::Rewrite)
            rewriteStepFile(step);
    }
    return true;
}

// A missing step file leaves the cube as it is: the step gets the codes of
// the step before it ('A' for step 1).
StepGridSaver::StepSaved StepGridSaver::saveStep(int step, BlockWriter& inputFile)
{
    if (stepFolderGone_)
        return lost(step, ENOENT);
    FilePtr file = OpenForBufferedInput(SeamCodeFileName(model_, step));
    if (file) {
        BufferedInput in(file.get(), &stepMemory_);
        const StepSaved saved = saveStepRead(step, in, inputFile);
        return saved != StepSaved::Stopped && in.readFailed() ? lost(step, EIO) : saved;
    }
    if (presentAtStart_[static_cast<std::size_t>(step)])
        return lost(step, errno);
    prompt_.inform("No grid information has been found. Default Grid information will saved - SF1c", kDefaultCaption,
                   PromptIcon::Warning);
    if (!bringCubeUpToDate())
        return StepSaved::Stopped;
    WriteGrids(inputFile, model_, *cube_);
    return StepSaved::Rewrite;
}

StepGridSaver::StepSaved StepGridSaver::saveStepRead(int step, BufferedInput& in, BlockWriter& inputFile)
{
    if (model_.gridResized == 1) {
        if (!bringCubeUpToDate() || readPreviousSize(in) == CellsRead::Stopped)
            return StepSaved::Stopped;
        WriteGrids(inputFile, model_, *cube_);
        return StepSaved::Rewrite;
    }
    const RowPosition irregular = passPlainRows(in, inputFile);
    const RowPosition end = endOfStep();
    if (irregular.seam == end.seam) {
        cubeLagsStep_ = step;
        if (in.atEndExactly())
            return StepSaved::Unchanged;
        // Something follows the codes: the file is written anew without it.
        return bringCubeUpToDate() ? StepSaved::Rewrite : StepSaved::Stopped;
    }
    // The rows before the irregular one went on as they were; the cube
    // takes them from the file too, then the rest is read code by code.
    // Cells left without a code keep the codes of the step before.
    if (!bringCubeUpToDate())
        return StepSaved::Stopped;
    if (!copyPlainRows(SeamCodeFileName(model_, step), irregular))
        return lost(step, errno);
    if (readCurrentSize(in, inputFile, irregular) == CellsRead::Stopped)
        return StepSaved::Stopped;
    return StepSaved::Rewrite;
}

bool StepGridSaver::bringCubeUpToDate()
{
    if (!cube_) {
        cube_ = CharCube::tryCreate(1, HeldSeams(model_), 1, model_.gridColumns, 1, model_.gridRows);
        if (!cube_) {
            prompt_.inform(GridCannotBeHeldMessage(model_));
            return false;
        }
    }
    if (cubeLagsStep_ != 0) {
        const int lagging = cubeLagsStep_;
        cubeLagsStep_ = 0;
        if (!copyPlainRows(SeamCodeFileName(model_, lagging), endOfStep())) {
            lost(lagging, errno);
            return false;
        }
    }
    return true;
}

StepGridSaver::StepSaved StepGridSaver::lost(int step, int error)
{
    prompt_.inform(Format("The seam codes of step %i can not be read (%s): the file has not been saved - SF1g\n", step,
                          std::strerror(error != 0 ? error : EIO)));
    return StepSaved::Stopped;
}

// The position after the last row of the last seam.
StepGridSaver::RowPosition StepGridSaver::endOfStep() const { return {HeldSeams(model_) + 1, model_.gridRows}; }

// Passes the rows in the plain layout (their codes, then a line feed) on to
// the input file, from the first row on; returns the first row that is not
// plain, or the end of the step.
StepGridSaver::RowPosition StepGridSaver::passPlainRows(BufferedInput& in, BlockWriter& inputFile) const
{
    if (!HasCells(model_.gridColumns, model_.gridRows))
        return endOfStep();
    const auto columns = static_cast<std::size_t>(model_.gridColumns);
    for (int seam = 1; seam <= HeldSeams(model_); ++seam) {
        for (int row = model_.gridRows; row >= 1;) {
            std::size_t rows = 0;
            const char* lines = in.peekRows(columns, static_cast<std::size_t>(row), rows);
            if (rows == 0)
                return {seam, row};
            inputFile.put(std::string_view(lines, rows * (columns + 1)));
            in.consume(rows * (columns + 1));
            row -= static_cast<int>(rows);
        }
    }
    return endOfStep();
}

// Copies the plain rows of the file at path into the cube, from the first
// row up to the row end. The file was found plain up to there in this save
// and has not been touched since; false when it can no longer be read.
bool StepGridSaver::copyPlainRows(const std::string& path, RowPosition end)
{
    if (!HasCells(model_.gridColumns, model_.gridRows))
        return true;
    FilePtr file = OpenForBufferedInput(path);
    if (!file)
        return false;
    BufferedInput in(file.get());
    const auto columns = static_cast<std::size_t>(model_.gridColumns);
    for (int seam = 1; seam < end.seam || (seam == end.seam && end.row < model_.gridRows); ++seam) {
        CharMatrix& grid = (*cube_)[seam];
        const int lastRow = seam == end.seam ? end.row + 1 : 1;
        for (int row = model_.gridRows; row >= lastRow;) {
            std::size_t rows = 0;
            const char* lines = in.peekRows(columns, static_cast<std::size_t>(row - lastRow + 1), rows);
            if (rows == 0)
                return false;
            for (std::size_t i = 0; i < rows; ++i)
                std::memcpy(grid.strip(row - static_cast<int>(i)), lines + i * (columns + 1), columns);
            in.consume(rows * (columns + 1));
            row -= static_cast<int>(rows);
        }
    }
    return true;
}

// Reads the step file from the row from on into the cube and writes each
// row on to the input file; plain rows are still taken whole. A row with
// missing codes is written with the values its cells keep; the rows after
// it keep theirs too.
StepGridSaver::CellsRead StepGridSaver::readCurrentSize(BufferedInput& in, BlockWriter& inputFile, RowPosition from)
{
    const auto columns = static_cast<std::size_t>(model_.gridColumns);
    for (int seam = from.seam; seam <= HeldSeams(model_); ++seam) {
        CharMatrix& grid = (*cube_)[seam];
        for (int row = seam == from.seam ? from.row : model_.gridRows; row >= 1;) {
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
        const CharMatrix& grid = (*cube_)[seam];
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
                r = readCells(in, (*cube_)[seam].strip(row), kept, seam, row, 1, true);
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
    const PromptAnswer answer = prompt_.ask(Format(format, seam, row, column), kPreprocessorCaption,
                                            PromptButtons::YesNo, PromptIcon::Question);
    if (answer != PromptAnswer::Yes)
        return false;
    ++accepted_;
    return true;
}

void StepGridSaver::rewriteStepFile(int step)
{
    ReplacementFile stepFile(SeamCodeFileName(model_, step), ReplacementFile::Durability::Scratch);
    if (stepFile.open())
        WriteGrids(stepFile.out(), model_, *cube_);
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
