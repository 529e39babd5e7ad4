// The code grids that close an input file: for every step and seam, rows
// from the top (row gridRows) down, one code per element. Each step's grids
// are copied row by row into that step's seam-code file, so no more than
// one row is held in memory at a time.
#include "core/io/BlockWriter.h"
#include "core/io/InputReading.h"
#include "core/io/RecordCapacity.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/TextFormat.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace quarvex {
namespace {

constexpr int kQuestionsPerRead = 2;

// Reads rows of codes and asks about missing ones. A file that ends early is
// asked about at most twice per read; after that the missing cells quietly
// keep 'A'.
class RowReader {
public:
    explicit RowReader(InputSource& src) : src_(src) {}

    // False when the user stops the read.
    bool read(char* row, int columns, int seam, int rowNumber)
    {
        std::size_t found = exhausted() ? 0 : src_.in.readCodes(row, static_cast<std::size_t>(columns));
        // Only the end of the file leaves cells without codes, so every cell
        // from here on is missing.
        while (found < static_cast<std::size_t>(columns)) {
            if (exhausted()) {
                std::memset(row + found, 'A', static_cast<std::size_t>(columns) - found);
                break;
            }
            if (!askToGoOn(seam, rowNumber, static_cast<int>(found) + 1))
                return false;
            row[found++] = 'A';
        }
        return true;
    }

    // The file has ended and no more questions will be asked.
    bool exhausted() const { return accepted_ >= kQuestionsPerRead; }

private:
    bool askToGoOn(int seam, int row, int column)
    {
        const std::string question =
            Format("Error reading the fine mesh codes for Seam # %i,Row # %i, and Col # %i? Do you want to continue?",
                   seam, row, column);
        const PromptAnswer answer =
            src_.prompt.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question);
        if (answer != PromptAnswer::Yes)
            return false;
        ++accepted_;
        return true;
    }

    InputSource& src_;
    int accepted_ = 0;
};

// Copies the rows of one seam's grid to out (when it is open), rows from
// rows down to 1. Rows in the plain layout go straight from the input's
// block to the output; others are read code by code. False when the user
// stopped the read.
bool CopyGrid(InputSource& src, RowReader& reader, BlockWriter* out, std::vector<char>& row, int seam, int rows)
{
    const auto columns = row.size();
    for (int r = rows; r >= 1;) {
        std::size_t plainRows = 0;
        const char* plain = src.in.peekRows(columns, static_cast<std::size_t>(r), plainRows);
        if (plainRows > 0) {
            if (out)
                out->put(std::string_view(plain, plainRows * (columns + 1)));
            src.in.consume(plainRows * (columns + 1));
            r -= static_cast<int>(plainRows);
            continue;
        }
        if (!reader.read(row.data(), static_cast<int>(columns), seam, r))
            return false;
        src.in.skipLineFeed();
        if (out) {
            out->put(std::string_view(row.data(), columns));
            out->put('\n');
        }
        --r;
    }
    return true;
}

}  // namespace

ReadResult ReadCodeGrids(InputSource& src, const FileCounts& counts, const InputReadLimits& limits)
{
    const ModelRecord& m = src.model;
    if (!StepGridCanBeHeld(m, limits.maxStepCells)) {
        src.prompt.inform(Format("The grid of %i by %i elements for %i seams can not be held - RI7e\n", m.gridColumns,
                                 m.gridRows, m.seamCount));
        return ReadResult::NotAnInputFile;
    }
    const int columns = m.gridColumns;
    const int rows = m.gridRows;
    const bool hasCells = columns > 0 && rows > 0;
    const bool stepHasCodes = hasCells && counts.seams > 0;
    // A file that ends where its grids should begin is cut short: filling
    // every step with default codes would make a few lines into gigabytes
    // of step files and call that a model.
    if (stepHasCodes && counts.steps > 0 && src.in.atEnd()) {
        src.prompt.inform("The Input File ends before its fine mesh codes - RI11d\n");
        return ReadResult::NotAnInputFile;
    }
    std::vector<char> row(hasCells ? static_cast<std::size_t>(columns) : 0);
    RowReader reader(src);

    for (int step = 1; step <= counts.steps; ++step) {
        const bool stored = step <= kMaxSteps;
        // Steps beyond the record's capacity are read past, as long as there is anything to read.
        if (!stored && (!stepHasCodes || reader.exhausted()))
            break;
        BlockWriter out;
        if (stored && !out.create(SeamCodeFileName(m, step)))
            src.prompt.inform("Could Not Open Temporary File for Seam Codes- RI11a");
        for (int seam = 1; hasCells && seam <= counts.seams; ++seam) {
            const bool kept = stored && seam <= kMaxSeams;
            if (!kept && reader.exhausted())
                break;
            if (!CopyGrid(src, reader, kept && out.isOpen() ? &out : nullptr, row, seam, rows))
                return ReadResult::StoppedByUser;
        }
        if (out.isOpen() && !out.close())
            src.prompt.inform("Error writing the fine mesh codes - RI11c\n");
    }
    return ReadResult::Read;
}

}  // namespace quarvex
