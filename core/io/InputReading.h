#pragma once
// The two halves of reading an input file, shared by the reader's files:
// the text lines that fill the record, then the code grids.

#include "core/io/BufferedInput.h"
#include "core/io/InputFileReader.h"
#include "core/io/InputLineFormats.h"
#include "core/io/LineFields.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

namespace quarvex {

// The counts as the file gives them. They decide how many lines and grids
// follow, even where the record holds fewer entries: the surplus is read
// past so that everything after it still lands in its place.
struct FileCounts {
    int seams = 0, materials = 0, sets = 0, gobs = 0, steps = 0;
};

struct InputSource {
    BufferedInput& in;
    ModelRecord& model;
    Prompt& prompt;
    std::string line;
    bool ended = false;   // the file has no line left
    bool broken = false;  // the file is not an input file; reported, the read ends with 1
    int lineNumber = 0;   // of line, counted from 1

    // False when the file has no line left, or a line too long for the
    // format ends the read (reported once, then the file counts as ended).
    bool nextLine();
    // The fields of the current line, of which the first count are numbers:
    // a field among them that holds no number or one that is not finite is
    // reported (once per line) and reads as 0.
    LineFields numbers(int count);
    // Reports message and marks the file as not being an input file.
    void fail(const std::string& message);
    // Whether lines beyond the record's capacity are still to be read past.
    bool surplusLeft() const { return !ended; }
};

// Host line to pillar line, with their checks and messages.
FileCounts ReadTextLines(InputSource& source);

// The parts of the material block, in the order they come.
void ReadCountsLine(InputSource& source, FileCounts& counts);
void ReadMaterialLines(InputSource& source, const FileCounts& counts);
void ReadSetLines(InputSource& source, const FileCounts& counts);
void ReadGobLines(InputSource& source, const FileCounts& counts);

// The code grids of every step into the step files.
ReadResult ReadCodeGrids(InputSource& source, const FileCounts& counts, const InputReadLimits& limits);

}  // namespace quarvex
