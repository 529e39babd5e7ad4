#pragma once
// Reading an input file into the model record. The text lines fill the
// record field by field; the code grids that follow are copied, step by step,
// into one seam-code file per step in the project folder.

#include "core/io/RecordCapacity.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <cstdint>
#include <string>

namespace quarvex {

// What a read may hold in memory or put on disk, so that a header declaring
// an absurd grid cannot exhaust the machine.
struct InputReadLimits {
    // Largest code grid of one step (seams x columns x rows) the read accepts.
    int64_t maxStepCells = kMaxStepCells;
};

// How a read of an input file ended. The numbers are those the batch tool
// prints as its "result".
enum class ReadResult {
    // Read, possibly with reported problems.
    Read = 0,
    // Not an input file (it cannot be opened or is not a regular file, it
    // has no title, host or counts line or no code grids, a line is longer
    // than the format allows, or the grid is larger than it allows); the
    // model is left as it was.
    NotAnInputFile = 1,
    // The user stopped the read at a missing code; what was read is kept.
    StoppedByUser = 2,
};

// Reads model.inputFilePath; inputFileName and projectFolder are set by the
// caller.
ReadResult ReadInputFile(ModelRecord& model, Prompt& prompt);
ReadResult ReadInputFile(ModelRecord& model, Prompt& prompt, const InputReadLimits& limits);

// Field n (from 0) of a line: the text between the n-th comma and the next
// comma or the end of the line; a carriage return or line feed ends the line.
// Empty when the line has fewer fields.
std::string InputField(const std::string& line, int n);

}  // namespace quarvex
