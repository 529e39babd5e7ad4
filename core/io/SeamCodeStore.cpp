/*
 * Keeps the one-character codes of a step in a file of its own, moving them between that file and
 * a cube indexed by seam, row and column. Writing and reading both go seam by seam from the
 * highest row down to row 1, so the two loops must change together. The writer ends each row with
 * a newline; the reader skips separators wherever they stand and counts codes only. Completeness
 * is judged from the file size alone, without reading the codes.
 */
#include "core/io/SeamCodeStore.h"

#include "core/io/CodeSeparators.h"
#include "core/io/RecordCapacity.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

namespace quarvex {

namespace {

bool IsForbiddenInFileName(unsigned char c)
{
    // Bytes from 0x80 up pass, so UTF-8 letters in a title survive.
    return c < 0x20 || c == 0x7f || std::strchr("/\\<>:\"|?*", c) != nullptr;
}

constexpr std::size_t kStdioBuffer = 1 << 20;

}  // namespace

std::size_t ReadStepCodeRun(std::FILE* file, char* codes, std::size_t count, char* scratch)
{
    std::size_t filled = 0;
    // Each pass asks for no more than the codes still missing, so the next row's codes stay
    // unread. For count 4 and "AB", newline, "CD": the first pass takes A, then reads B, newline
    // and C in bulk and keeps two, making 3; the second takes D. The scratch buffer needs count -
    // 1 bytes.
    while (filled < count) {
        int c = getc_unlocked(file);
        while (c != EOF && IsCodeSeparator(static_cast<unsigned char>(c)))
            c = getc_unlocked(file);
        if (c == EOF)
            break;
        codes[filled++] = static_cast<char>(c);
        const std::size_t got = std::fread(scratch, 1, count - filled, file);
        const std::size_t plain = PlainRunLength(reinterpret_cast<const unsigned char*>(scratch), got);
        std::memcpy(codes + filled, scratch, plain);
        char* end = std::copy_if(scratch + plain, scratch + got, codes + filled + plain,
                                 [](char code) { return !IsCodeSeparator(static_cast<unsigned char>(code)); });
        filled = static_cast<std::size_t>(end - codes);
    }
    return filled;
}

std::string SafeFileNamePart(const std::string& title)
{
    std::string out;
    out.reserve(title.size());
    for (std::size_t i = 0; i < title.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        // "a..b" becomes "a_b" and "..." becomes "_.", so the result never holds two dots in a
        // row.
        if (c == '.' && i + 1 < title.size() && title[i + 1] == '.') {
            out += '_';
            ++i;  // the two dots become one '_'
            continue;
        }
        out += IsForbiddenInFileName(c) ? '_' : static_cast<char>(c);
    }
    if (!out.empty() && out.front() == '.')
        out.front() = '_';
    return out;
}

std::string SeamCodeFileName(const std::string& stepFolder, int step)
{
    // Without this, an empty folder would give a name relative to the current directory.
    if (stepFolder.empty())
        return {};
    return stepFolder + kStepFilePrefix + std::to_string(step) + kStepFileSuffix;
}

std::string SeamCodeFileName(const ModelRecord& model, int step) { return SeamCodeFileName(model.stepFolder, step); }

bool StepFileComplete(const ModelRecord& model, int step)
{
    const std::string path = SeamCodeFileName(model, step);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || path.empty())
        return false;
    const bool hasCells = model.gridColumns > 0 && model.gridRows > 0;
    // One byte per code plus the newline of each row: 2 seams, 5 rows and 3 columns make 2 * 5 * 4
    // = 40 bytes. The wide type keeps the product from overflowing int.
    const std::uintmax_t expected = hasCells ? std::uintmax_t(HeldSeams(model)) * std::uintmax_t(model.gridRows) *
                                                   (std::uintmax_t(model.gridColumns) + 1)
                                             : 0;
    return size == expected;
}

bool StepFilesComplete(const ModelRecord& model)
{
    for (int step = 1; step <= HeldSteps(model); ++step)
        if (!StepFileComplete(model, step))
            return false;
    return true;
}

std::optional<CharCube> TryCreateStepCube(const ModelRecord& model)
{
    return CharCube::tryCreate(1, model.seamCount, 1, model.gridColumns, 1, model.gridRows);
}

bool WriteStepCodes(std::FILE* file, const ModelRecord& model, const CharCube& cube)
{
    const std::size_t columns = static_cast<std::size_t>(std::max(model.gridColumns, 0));
    for (int seam = 1; seam <= model.seamCount; ++seam) {
        const CharMatrix& grid = cube[seam];
        for (int row = model.gridRows; row >= 1; --row) {
            if (columns > 0 && std::fwrite(grid.strip(row), 1, columns, file) != columns)
                return false;
            if (std::fputc('\n', file) == EOF)
                return false;
        }
    }
    return true;
}

StepReadResult ReadStepCodes(std::FILE* file, const ModelRecord& model, CharCube& cube)
{
    const std::size_t columns = static_cast<std::size_t>(std::max(model.gridColumns, 0));
    std::vector<char> scratch(columns);
    for (int seam = 1; seam <= model.seamCount; ++seam) {
        CharMatrix& grid = cube[seam];
        for (int row = model.gridRows; row >= 1 && columns > 0; --row) {
            const std::size_t found = ReadStepCodeRun(file, grid.strip(row), columns, scratch.data());
            // The codes before the gap are already in the cube. With 7 found of 10, the result
            // names column 8 as the first one missing.
            if (found < columns)
                return {false, seam, static_cast<int>(found) + 1, row};
        }
    }
    return {};
}

FilePtr OpenBuffered(const std::string& path, const char* mode)
{
    FilePtr file(std::fopen(path.c_str(), mode));
    if (!file)
        return file;
    // Without a buffer of its own, the C library keeps its small default
    // whatever size is asked for.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kStdioBuffer]);
    // The stream uses this buffer until it is closed, so the deleter takes ownership of it. If the
    // allocation fails, the file still works with the default buffer.
    if (buffer && std::setvbuf(file.get(), buffer.get(), _IOFBF, kStdioBuffer) == 0)
        file.get_deleter().buffer = std::move(buffer);
    return file;
}

bool WriteStepFile(const std::string& path, const ModelRecord& model, const CharCube& cube)
{
    FilePtr file = OpenBuffered(path, "wb");
    if (!file)
        return false;
    const bool written = WriteStepCodes(file.get(), model, cube);
    // Closing comes first in the expression so that it also happens after a failed write, and its
    // result counts because the last buffered bytes may only reach the file here. The release
    // keeps the deleter from closing the file again.
    return std::fclose(file.release()) == 0 && written;
}

std::optional<StepReadResult> ReadStepFile(const std::string& path, const ModelRecord& model, CharCube& cube)
{
    FilePtr file = OpenBuffered(path, "rb");
    if (!file)
        return std::nullopt;
    return ReadStepCodes(file.get(), model, cube);
}

}  // namespace quarvex
