#include "core/io/BufferedInput.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace quarvex {
namespace {

constexpr std::size_t kColumns = 37;

std::string Row(std::size_t number)
{
    std::string row;
    for (std::size_t c = 0; c < kColumns; ++c)
        row += static_cast<char>('A' + (number * 7 + c) % 26);
    return row;
}

// Text lines, then grid rows: plain ones, and among them rows with a blank
// inside or in place of a code, a carriage return, tabs, a missing line feed and a stretch so full
// of blanks that its separators are not listed.
std::string MixedFile()
{
    std::string text = "Title line\n" + std::string(300, 'x') + "\n  1,   2, 3 \n";
    for (std::size_t r = 0; r < 1500; ++r) {
        std::string row = Row(r);
        if (r % 97 == 5)
            row.insert(10, " ");
        if (r % 43 == 4)
            row[20 + r % 17] = r % 2 ? ' ' : '\r';  // in place of a code: the row keeps its length
        if (r % 89 == 7)
            row += '\r';
        if (r % 101 == 9)
            row.insert(0, "\t\t");
        if (r >= 700 && r < 720)
            row = std::string(400, ' ') + row;
        text += row;
        if (r % 211 != 13)
            text += '\n';
    }
    return text;
}

// What a reader of the grid gets: the lines, then every row's codes, taken
// whole where the rows are plain and code by code where they are not.
std::string ReadTranscript(const std::string& path, std::size_t blockSize)
{
    FilePtr file = OpenForBufferedInput(path);
    BufferedInput in(file.get(), nullptr, blockSize);
    std::string transcript, line;
    for (int i = 0; i < 3 && in.readLine(line, std::string::npos); ++i)
        transcript += "line:" + line + "\n";
    std::string codes(kColumns, '?');
    while (!in.atEnd()) {
        std::size_t rows = 0;
        const char* plain = in.peekRows(kColumns, 1000000, rows);
        for (std::size_t r = 0; r < rows; ++r)
            transcript += std::string(plain + r * (kColumns + 1), kColumns) + "\n";
        in.consume(rows * (kColumns + 1));
        if (rows > 0)
            continue;
        const std::size_t found = in.readCodes(codes.data(), kColumns);
        transcript += codes.substr(0, found) + "\n";
        in.skipLineFeed();
    }
    EXPECT_FALSE(in.readFailed());
    return transcript;
}

// Blocks are read ahead on another thread and rows that straddle two blocks
// are carried over: whatever the block size, the reader sees the same bytes.
TEST(BufferedInput, EveryBlockSizeReadsTheSame)
{
    testing::TempFolder folder;
    const std::string path = folder.file("mixed.inp");
    std::ofstream(path, std::ios::binary) << MixedFile();

    const std::string whole = ReadTranscript(path, 0);
    const std::string lines = "line:Title line\nline:" + std::string(300, 'x') + "\nline:  1,   2, 3 \n";
    ASSERT_EQ(whole.rfind(lines, 0), 0u);
    EXPECT_EQ(whole.find(Row(0) + "\n" + Row(1) + "\n"), lines.size());
    // Every code of the grids read once.
    const std::string grids = MixedFile().substr(lines.size() - 3 * 5);
    auto codesIn = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    };
    EXPECT_EQ(codesIn(whole.substr(lines.size())), codesIn(grids));
    for (std::size_t blockSize : {1, 2, 7, 38, 39, 64, 500, 4096})
        EXPECT_EQ(ReadTranscript(path, blockSize), whole) << "blocks of " << blockSize << " bytes";
}

// A reader that stops early (the user declined to go on) is not held up by
// the blocks still being read ahead.
TEST(BufferedInput, StopsEarlyWithoutReadingOn)
{
    testing::TempFolder folder;
    const std::string path = folder.file("large.inp");
    std::ofstream(path, std::ios::binary) << std::string(std::size_t{3} << 20, 'A') << "\nlast\n";
    FilePtr file = OpenForBufferedInput(path);
    {
        BufferedInput in(file.get(), nullptr, 4096);
        std::string codes(10, ' ');
        EXPECT_EQ(in.readCodes(codes.data(), codes.size()), codes.size());
        EXPECT_EQ(codes, std::string(10, 'A'));
    }
    // A line longer than the reader takes is cut one character past the
    // limit, however long it is, and the rest is left unread.
    {
        FilePtr again = OpenForBufferedInput(path);
        BufferedInput in(again.get(), nullptr, 4096);
        std::string line;
        ASSERT_TRUE(in.readLine(line, 1999));
        EXPECT_EQ(line, std::string(2000, 'A'));
        std::string codes(1, ' ');
        EXPECT_EQ(in.readCodes(codes.data(), 1), 1u);
        EXPECT_EQ(codes, "A");
        ASSERT_TRUE(in.readLine(line, 5000));
        EXPECT_EQ(line.size(), 5001u);
    }
    // Several files one after another through the same memory.
    ReadAheadMemory memory;
    for (int i = 0; i < 3; ++i) {
        FilePtr again = OpenForBufferedInput(path);
        BufferedInput in(again.get(), &memory);
        std::string line;
        ASSERT_TRUE(in.readLine(line, std::string::npos));
        EXPECT_EQ(line.size(), std::size_t{3} << 20);
        ASSERT_TRUE(in.readLine(line, std::string::npos));
        EXPECT_EQ(line, "last");
        EXPECT_FALSE(in.readLine(line, std::string::npos));
        EXPECT_TRUE(in.atEndExactly());
    }
}

}  // namespace
}  // namespace quarvex
