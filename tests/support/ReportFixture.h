#pragma once
// A model for the report's tests: the forms and materials of
// fixtures/io/full_v4.inp (two seams of 10 x 10 cells, two steps, six
// materials of which F is a strain-hardening gob) with code grids of the
// test's own, where open cells ('1') and gob mark the mined ground. The
// extraction is counted here from the grid texts, apart from the program.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quarvex::testing {

inline constexpr int kReportFixtureSize = 10;
inline constexpr int kReportFixtureHeaderLines = 23;  // the lines of full_v4.inp before its grids

// [step - 1][seam - 1]: ten rows of ten codes, the top row (row 10) first.
using ReportFixtureGrids = std::array<std::array<std::vector<std::string>, 2>, 2>;

inline ReportFixtureGrids ReportFixtureCodes()
{
    const std::vector<std::string> step1Seam1 = {
        "AAAAAAAAAA", "AAAAAAAAAA", "A11111AAAA", "A11111AFAA", "A11111AAAA",
        "AAAAAAAAAA", "AAAAAAAAAA", "AAAAAAAAAA", "AAAAAAAAAA", "AAAAAAAAAA",
    };
    std::vector<std::string> step2Seam1 = step1Seam1;
    step2Seam1[5] = "A11111AAAA";
    step2Seam1[6] = "A1111FAAAA";
    const std::vector<std::string> step1Seam2(kReportFixtureSize, "BBBBBBBBBB");
    std::vector<std::string> step2Seam2 = step1Seam2;
    step2Seam2[9] = "BBBBBBBBB1";
    return {{{step1Seam1, step1Seam2}, {step2Seam1, step2Seam2}}};
}

// The input file: the fixture's header lines, then the given grids.
inline std::string ReportFixtureInput(const ReportFixtureGrids& grids)
{
    std::ifstream fixture(std::string(QUARVEX_FIXTURES_DIR) + "/io/full_v4.inp");
    std::ostringstream text;
    std::string line;
    for (int n = 0; n < kReportFixtureHeaderLines && std::getline(fixture, line); ++n)
        text << line << '\n';
    for (const auto& step : grids)
        for (const auto& seam : step)
            for (const std::string& row : seam)
                text << row << '\n';
    return text.str();
}

inline void WriteReportFixture(const std::string& path, const ReportFixtureGrids& grids = ReportFixtureCodes())
{
    std::ofstream(path, std::ios::binary) << ReportFixtureInput(grids);
}

// Counted from the texts: open cells and the gob F are mined; the extent is
// the bounding box of the mined cells.
struct CountedExtraction {
    std::int64_t mined = 0;
    std::int64_t extent = 0;
    std::string ratioText;  // "%.2f %%", or "-" with nothing mined
};

inline CountedExtraction CountExtraction(const std::vector<std::string>& rows)
{
    CountedExtraction counted;
    int top = 1000, bottom = -1, left = 1000, right = -1;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c) {
            const char code = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (code != '1' && code != 'F')
                continue;
            ++counted.mined;
            top = std::min(top, r);
            bottom = std::max(bottom, r);
            left = std::min(left, c);
            right = std::max(right, c);
        }
    if (counted.mined == 0) {
        counted.ratioText = "-";
        return counted;
    }
    counted.extent = static_cast<std::int64_t>(bottom - top + 1) * (right - left + 1);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", 100.0 * static_cast<double>(counted.mined) / counted.extent);
    counted.ratioText = text;
    return counted;
}

// Cells mined in after that were not mined in before.
inline std::int64_t CountNewlyMined(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::int64_t cells = 0;
    const auto mined = [](char code) { return code == '1' || code == 'F'; };
    for (std::size_t r = 0; r < after.size(); ++r)
        for (std::size_t c = 0; c < after[r].size(); ++c)
            cells += mined(after[r][c]) && !mined(before[r][c]) ? 1 : 0;
    return cells;
}

// What a command printed on its standard output; empty when it failed.
inline std::string CommandOutput(const std::string& command)
{
    std::string text;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, n);
        if (pclose(pipe) != 0)
            text.clear();
    }
    return text;
}

// The PDF's text with its layout (pdftotext from poppler-utils).
inline std::string PdfText(const std::string& pdf, int firstPage = 0, int lastPage = 0)
{
    std::string pages;
    if (firstPage > 0)
        pages = " -f " + std::to_string(firstPage) + " -l " + std::to_string(lastPage);
    return CommandOutput("pdftotext -layout" + pages + " '" + pdf + "' -");
}

}  // namespace quarvex::testing
