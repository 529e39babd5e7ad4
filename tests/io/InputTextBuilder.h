#pragma once
// Small input files for the tests, line by line: every line starts valid
// (one seam, one material, one set entry, a 10 x 10 grid, one step) and a
// test changes only the lines its case is about.

#include <optional>
#include <string>
#include <vector>

namespace quarvex::testing {

// count grids of columns x rows codes, one row per line, all of code.
inline std::string Grids(int count, int columns, int rows, char code = 'A')
{
    std::string text;
    for (int g = 0; g < count * rows; ++g)
        text += std::string(static_cast<std::size_t>(columns), code) + "\n";
    return text;
}

// One grid of columns x rows codes that differ from row to row and column
// to column, so that a row taken from the wrong place shows.
inline std::string PatternGrid(int columns, int rows, int seed)
{
    const std::string codes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1";
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            text += codes[static_cast<std::size_t>(r * 7 + c * 3 + seed) % codes.size()];
        text += '\n';
    }
    return text;
}

// The offset of row (counted from 0 in file order) of a grid with columns codes a row.
inline std::size_t RowStart(int columns, int row) { return static_cast<std::size_t>(row) * (columns + 1); }

struct InputText {
    std::string title = "T";
    std::string host = "0.25, 3e+06, 600, 1, 0, 4";
    std::optional<std::string> lamination =
        "1, 3e5, 1, 900, 0, 0, 0.9, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 100, 4000, 1, 0, 0, 0, 0, 0, 0";
    std::string counts = "1, 1, 0";
    std::vector<std::string> materials = {"1, 3e+06, 1.2e+06, 0, 0, 0"};
    std::vector<std::string> sets = {"0, 0", ""};
    std::vector<std::string> gobs;
    std::string geometry = "10, 10, 10, 0.09375";
    std::vector<std::string> seams = {"0, 0, -500, 6"};
    std::string control = "1.65, 1e-05, 20000, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0";
    std::string boundary = "0, 0, 0, 0";
    std::vector<std::string> options;  // off-seam, fault and pillar lines, as enabled
    std::string grids = Grids(1, 10, 10);

    std::string text() const
    {
        std::string t = title + "\n" + host + "\n";
        if (lamination)
            t += *lamination + "\n";
        t += counts + "\n";
        for (const auto& block : {materials, sets, gobs})
            for (const auto& line : block)
                t += line + "\n";
        t += geometry + "\n";
        for (const auto& line : seams)
            t += line + "\n";
        t += control + "\n" + boundary + "\n";
        for (const auto& line : options)
            t += line + "\n";
        return t + grids;
    }

    // The control line with the step count and the three option flags.
    static std::string Control(int steps, int offSeam, int fault, int lms)
    {
        return "1.65, 1e-05, 20000, 1, " + std::to_string(steps) + ", 0, " + std::to_string(offSeam) +
               ", 0, 1, 0, 0, " + std::to_string(fault) + ", 0, " + std::to_string(lms);
    }
};

}  // namespace quarvex::testing
