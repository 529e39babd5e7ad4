#include "core/grid/EditorStepFiles.h"

#include "core/grid/MessageText.h"
#include "core/io/SeamCodeStore.h"

#include <cstring>
#include <vector>

namespace quarvex {

namespace {

// Closes the file; a failed close is a failed write, since buffered codes
// only reach the disk there.
bool FinishWrite(FilePtr file, bool written) { return std::fclose(file.release()) == 0 && written; }

bool WriteUniformCodes(std::FILE* file, const ModelRecord& model)
{
    std::vector<char> line(static_cast<std::size_t>(model.gridColumns), 'A');
    line.push_back('\n');
    const long long lines = static_cast<long long>(model.seamCount) * model.gridRows;
    for (long long i = 0; i < lines; ++i)
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size())
            return false;
    return true;
}

struct Cell {
    int seam, column, row;  // row is a model row
};

// The cell read after this one, or an empty seam when it was the last.
Cell NextCell(Cell c, const ModelRecord& model)
{
    if (++c.column <= model.gridColumns)
        return c;
    c.column = 1;
    if (--c.row >= 1)
        return c;
    c.row = model.gridRows;
    ++c.seam;
    return c;
}

// The file ran out at the first missing cell and every later cell is
// missing too. Up to two of them are asked about; a No ends the questions.
void AskAboutMissingCodes(Cell missing, const ModelRecord& model, Prompt& prompt)
{
    for (int accepted = 0; accepted < 2 && missing.seam <= model.seamCount; ++accepted) {
        const std::string question = MessageText(
            "N1-Error reading the fine mesh codes for Seam # %i,Row # %i, and Col # %i? Do you want to continue?",
            missing.seam, model.gridRows - missing.row + 1, missing.column);
        if (prompt.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
            return;
        missing = NextCell(missing, model);
    }
}

void FillCube(CharCube& cube, char code)
{
    for (int seam = cube.alo(); seam <= cube.ahi(); ++seam)
        std::memset(cube[seam].data(), code, cube[seam].size());
}

}  // namespace

bool WriteStepFileReporting(const std::string& path, const ModelRecord& model, const CharCube& cube, Prompt& prompt,
                            const StepWriteMessages& messages)
{
    FilePtr file = OpenBuffered(path, "wb");
    if (!file) {
        prompt.inform(messages.openFailed);
        return false;
    }
    const bool written = WriteStepCodes(file.get(), model, cube);
    if (!FinishWrite(std::move(file), written))
        prompt.inform(messages.writeFailed);
    return true;
}

bool WriteUniformStepFile(const std::string& path, const ModelRecord& model, Prompt& prompt)
{
    FilePtr file = OpenBuffered(path, "wb");
    if (!file) {
        prompt.inform("Error in Opening Input File - GE4a\n");
        return false;
    }
    const bool written = WriteUniformCodes(file.get(), model);
    if (!FinishWrite(std::move(file), written))
        prompt.inform("Error writing the fine mesh codes - GE4c\n");
    return true;
}

void ReadStepForEditor(const std::string& path, const ModelRecord& model, CharCube& cube, Prompt& prompt)
{
    FilePtr file = OpenBuffered(path, "rb");
    if (!file) {
        prompt.inform("Failed to open a temporary file. Probably due to a change in the general paremeters. "
                      "Quarvex4.0 will create a new temporary file. - GE3a\n");
        FillCube(cube, 'A');
        WriteUniformStepFile(path, model, prompt);
        file = OpenBuffered(path, "rb");
        if (!file) {
            prompt.inform("Failed to open a temporary file. - GE3b\n");
            return;
        }
    }
    const StepReadResult read = ReadStepCodes(file.get(), model, cube);
    if (!read.complete)
        AskAboutMissingCodes({read.seam, read.column, read.row}, model, prompt);
}

}  // namespace quarvex
