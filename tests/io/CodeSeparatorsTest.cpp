#include "core/io/CodeSeparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>
#include <string>

namespace quarvex {
namespace {

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// rows plain rows of columns codes, cycling through codes that include the
// ones nearest the blank ('!') and above the ASCII range.
std::string PlainRows(std::size_t columns, std::size_t rows)
{
    const std::string codes = "AB!~1z\x7f\xe9\xff";
    std::string text;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c)
            text += codes[(r * columns + c) % codes.size()];
        text += '\n';
    }
    return text;
}

// Many rows, so that the scan runs through several groups and its long
// counting loop; one byte is spoiled and every row before it stays plain.
TEST(CodeSeparators, PlainRowsStopAtTheFirstRowThatIsNot)
{
    constexpr std::size_t kColumns = 50, kRows = 3000, kRowBytes = kColumns + 1;
    const std::string plain = PlainRows(kColumns, kRows);
    ASSERT_EQ(CountPlainRows(Bytes(plain), kColumns, kRows), kRows);
    EXPECT_EQ(CountPlainRows(Bytes(plain), kColumns, 7), 7u) << "never more than asked for";

    struct Case {
        std::size_t row, column;
        char byte;
    };
    const Case cases[] = {
        {0, 0, ' '},
        {0, kColumns, ' '},  // first code; the line feed of the first row
        {1, 3, '\t'},
        {640, 49, '\r'},  // around the end of the first group
        {641, 0, '\x01'},
        {1500, 20, '\0'},  // control characters are codes, but not plain ones
        {2999, 49, ' '},
        {2999, kColumns, 'A'},  // last code; the last line feed missing
        {1000, kColumns, '\r'},
    };
    for (const Case& c : cases) {
        std::string spoiled = plain;
        spoiled[c.row * kRowBytes + c.column] = c.byte;
        EXPECT_EQ(CountPlainRows(Bytes(spoiled), kColumns, kRows), c.row)
            << "row " << c.row << ", column " << c.column << ", byte " << int(c.byte);
        // The same rows told by the list of separators, from the start and
        // from a later row.
        std::vector<std::uint32_t> separators;
        ASSERT_TRUE(FindBlanksAndBelow(Bytes(spoiled), spoiled.size(), separators, spoiled.size()));
        EXPECT_EQ(CountPlainRowsAt(Bytes(spoiled), 0, kColumns, kRows, separators.data(), separators.size()), c.row)
            << "row " << c.row << ", column " << c.column << ", byte " << int(c.byte);
        if (c.row >= 2) {
            const std::size_t at = 2 * kRowBytes;
            const auto first = static_cast<std::size_t>(std::lower_bound(separators.begin(), separators.end(), at) -
                                                        separators.begin());
            EXPECT_EQ(CountPlainRowsAt(Bytes(spoiled), at, kColumns, kRows - 2, separators.data() + first,
                                       separators.size() - first),
                      c.row - 2);
        }
    }
}

TEST(CodeSeparators, ListsEveryByteAtOrBelowTheBlankUpToALimit)
{
    std::mt19937 random(11);
    std::string bytes(5000, 'A');
    for (char& b : bytes)
        b = static_cast<char>(random() % 40 == 0 ? random() % 34 : random() % 256);
    for (std::size_t length : {std::size_t{0}, std::size_t{63}, std::size_t{64}, std::size_t{65}, bytes.size()}) {
        std::vector<std::uint32_t> expected;
        for (std::size_t i = 0; i < length; ++i)
            if (static_cast<unsigned char>(bytes[i]) <= ' ')
                expected.push_back(static_cast<std::uint32_t>(i));
        std::vector<std::uint32_t> found;
        EXPECT_TRUE(FindBlanksAndBelow(Bytes(bytes), length, found, length));
        EXPECT_EQ(found, expected) << length << " bytes";
        if (expected.size() > 1) {
            found.clear();
            EXPECT_FALSE(FindBlanksAndBelow(Bytes(bytes), length, found, expected.size() - 1))
                << "one more than the limit";
        }
    }
}

TEST(CodeSeparators, CountsEveryByteAtOrBelowTheBlank)
{
    std::mt19937 random(7);
    std::string bytes(100000, 'A');
    for (char& b : bytes)
        b = static_cast<char>(random() % 48 == 0 ? random() % 34 : random() % 256);
    for (std::size_t length : {std::size_t{0}, std::size_t{31}, std::size_t{8160}, std::size_t{8161}, bytes.size()}) {
        std::size_t expected = 0;
        for (std::size_t i = 0; i < length; ++i)
            expected += static_cast<unsigned char>(bytes[i]) <= ' ';
        EXPECT_EQ(CountBlanksAndBelow(Bytes(bytes), length), expected) << length << " bytes";
    }
    const std::string spread = std::string(9000, 'A') + " " + std::string(9000, '\xff') + "\n";
    EXPECT_EQ(PlainRunLength(Bytes(spread), spread.size()), 9000u);
}

}  // namespace
}  // namespace quarvex
