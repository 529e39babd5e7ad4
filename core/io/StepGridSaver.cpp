#include "core/io/StepGridSaver.h"

#include "core/io/BufferedInput.h"
#include "core/io/RecordCapacity.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/TextFormat.h"

#include <algorithm>
#include <array>

namespace quarvex {
namespace {

constexpr int kQuestionsPerSave = 2;

bool HasCells(int columns, int rows) { return columns > 0 && rows > 0; }

bool WriteRow(std::FILE* file, const char* row, std::size_t columns)
{
    return std::fwrite(row, 1, columns, file) == columns && std::fputc('\n', file) != EOF;
}

}  // namespace

StepGridSaver::StepGridSaver(const ModelRecord& model, Prompt& prompt, CharCube& cube)
    : model_(model), prompt_(prompt), cube_(cube)
{
}

bool StepGridSaver::appendSteps(std::FILE* inputFile)
{
    for (int step = 1; step <= HeldSteps(model_); ++step) {
        if (!loadStep(step))
            return false;
        writeStep(inputFile, step);
    }
    return true;
}

// A missing step file leaves the cube as it is: the step gets the codes of
// the step before it ('A' for step 1).
bool StepGridSaver::loadStep(int step)
{
    FilePtr file = OpenBuffered(SeamCodeFileName(model_, step), "rb");
    if (!file) {
        prompt_.inform("No grid information has been found. Default Grid information will saved - SF1c",
                       kDefaultCaption, PromptIcon::Warning);
        return true;
    }
    BufferedInput in(file.get());
    const CellsRead result = model_.gridResized == 1 ? readPreviousSize(in) : readCurrentSize(in);
    return result != CellsRead::Stopped;
}

StepGridSaver::CellsRead StepGridSaver::readCurrentSize(BufferedInput& in)
{
    if (!HasCells(model_.gridColumns, model_.gridRows))
        return CellsRead::Complete;
    for (int seam = 1; seam <= HeldSeams(model_); ++seam) {
        for (int row = model_.gridRows; row >= 1; --row) {
            const CellsRead r = readCells(in, cube_[seam].strip(row), model_.gridColumns, seam, row, 1, false);
            if (r != CellsRead::Complete)
                return r;
        }
    }
    return CellsRead::Complete;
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

void StepGridSaver::writeStep(std::FILE* inputFile, int step)
{
    ReplacementFile stepFile(SeamCodeFileName(model_, step));
    std::FILE* stepStream = stepFile.open() ? stepFile.stream() : nullptr;
    bool stepWritten = stepStream != nullptr;
    if (HasCells(model_.gridColumns, model_.gridRows)) {
        const auto columns = static_cast<std::size_t>(model_.gridColumns);
        for (int seam = 1; seam <= HeldSeams(model_); ++seam) {
            const CharMatrix& grid = cube_[seam];
            for (int row = model_.gridRows; row >= 1; --row) {
                WriteRow(inputFile, grid.strip(row), columns);
                if (stepWritten)
                    stepWritten = WriteRow(stepStream, grid.strip(row), columns);
            }
        }
    }
    stepWritten = stepFile.close() && stepWritten;
    if (!stepWritten) {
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
