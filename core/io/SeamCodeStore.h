#pragma once
// The seam-code store: the code grids of every seam of one mining step live
// in one text file per step, STEP<n>.CHR in the program's private step
// folder (PrivateStepFolder), whose path the model carries in stepFolder.
// Neither the project folder nor the title takes part: no file of the
// user's is ever read, written or deleted as a step file, and a title of
// any length or content names nothing. For each seam, rows gridRows down to
// 1, one line of gridColumns code characters each; no header.

#include "core/model/IndexRangeArrays.h"
#include "core/model/ModelRecord.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace quarvex {

// The title as it may stand in a file name: path separators, "..", control
// characters, characters that no file system accepts and a leading dot are
// replaced by '_', so a title read from a file can never name a file outside
// the project folder or a hidden one. The title itself is not changed.
std::string SafeFileNamePart(const std::string& title);

// The parts of a step file's name around its step number.
inline constexpr const char* kStepFilePrefix = "STEP";
inline constexpr const char* kStepFileSuffix = ".CHR";

// stepFolder + "STEP" + n + ".CHR"; empty when the model has no step
// folder, so that no step file is opened at all.
std::string SeamCodeFileName(const ModelRecord& model, int step);
std::string SeamCodeFileName(const std::string& stepFolder, int step);

// Whether the file of the step holds the codes of every held seam in the
// plain layout at the current grid size (its size says so).
bool StepFileComplete(const ModelRecord& model, int step);
// StepFileComplete for every held step.
bool StepFilesComplete(const ModelRecord& model);

// A step cube: [seam 1..seamCount][column 1..gridColumns][row 1..gridRows],
// 'A' everywhere. Empty when the memory for it is not there.
std::optional<CharCube> TryCreateStepCube(const ModelRecord& model);

// Writes seams 1..seamCount of the cube in the file layout. False when a
// write failed.
bool WriteStepCodes(std::FILE* file, const ModelRecord& model, const CharCube& cube);

struct StepReadResult {
    bool complete = true;
    // The first cell for which the file had no character left.
    int seam = 0, column = 0, row = 0;
};

// Fills codes with the next count characters of the file that are not
// white space; fewer only when the file ends, and then the cells not
// reached keep their codes. Codes are taken a run at a time: past the
// separators, then as many characters as are still wanted in one read
// (through scratch, which holds count characters), dropping the separators
// among them. One grid row at a time, for readers that look at a step
// without holding all of it.
std::size_t ReadStepCodeRun(std::FILE* file, char* codes, std::size_t count, char* scratch);

// Reads seams 1..seamCount into the cube, each cell taking the next
// character that is not white space. Stops at the first missing character.
StepReadResult ReadStepCodes(std::FILE* file, const ModelRecord& model, CharCube& cube);

// Whole-file helpers over the two above, with a large stdio buffer.
bool WriteStepFile(const std::string& path, const ModelRecord& model, const CharCube& cube);
// Empty optional when the file cannot be opened.
std::optional<StepReadResult> ReadStepFile(const std::string& path, const ModelRecord& model, CharCube& cube);

// RAII for stdio files. The closer also owns the stdio buffer that
// OpenBuffered gives the file, freed only after the file is closed.
struct FileCloser {
    std::unique_ptr<char[]> buffer;
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
// A file with a stdio buffer large enough for many whole grid rows.
FilePtr OpenBuffered(const std::string& path, const char* mode);

}  // namespace quarvex
