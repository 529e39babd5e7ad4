// quarvex-cli report, run as the program: the PDF it writes is read back
// with poppler's pdftotext and pdftoppm.
#include "core/grid/GridDisplay.h"
#include "core/io/InputFileReader.h"
#include "core/io/SaveSteps.h"
#include "core/model/ModelCheck.h"
#include "core/prompt/ScriptedPrompt.h"
#include "core/report/ReportSections.h"
#include "report/ModelReportPages.h"
#include "support/ReportFixture.h"
#include "support/TempFolder.h"

#include <QPageSize>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarvex {
namespace {

using testing::CommandOutput;
using testing::PdfText;

// Gives each test its own input file and folders, and runs the built program on them through a
// shell. The folder member holds the input, the PDF and the captured stderr; scratch is the TMPDIR
// of the program, and steps takes the step files when the test reads the model itself. The text of
// the PDF is then compared with values worked out in the test process.
class ReportCommandTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the input path is already set when the
    // fixture is written to it.
    ReportCommandTest() { testing::WriteReportFixture(input); }

    // Runs quarvex-cli with the arguments; the exit status, with stdout and
    // stderr kept.
    int run(const std::string& arguments)
    {
        // The TMPDIR assignment holds for this one command and leaves the environment of the test
        // alone. The pipe carries stdout only, so stderr goes to a file. The arguments are pasted
        // in as they are: callers put their own quotes around paths.
        const std::string command = "TMPDIR='" + scratch.folder() + "' " + QUARVEX_CLI_BINARY + " " + arguments +
                                    " 2>'" + folder.file("stderr") + "'";
        std::FILE* pipe = popen(command.c_str(), "r");
        out.clear();
        char buffer[4096];
        // Reads until the program closes its end; closing the pipe earlier could cut off a program
        // that is still writing.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        const int status = pclose(pipe);
        // Read after pclose, when the program has ended and its error text is complete.
        std::ifstream errors(folder.file("stderr"));
        err.assign(std::istreambuf_iterator<char>(errors), {});
        // -1 stands for an end by a signal, which no expected status can match.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The page whose text holds the heading.
    int pageWith(const std::string& heading)
    {
        // Takes the page count from pdfinfo and searches the pages one by one. Pages count from 1,
        // so a result of 0 means that the heading, or the count itself, was not found.
        const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
        const auto at = info.find("Pages:");
        // The 6 skips the label "Pages:"; stoi passes over the blanks before the number.
        const int pages = at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
        for (int page = 1; page <= pages; ++page)
            if (PdfText(pdf, page, page).find(heading) != std::string::npos)
                return page;
        return 0;
    }

    // Reads the same input in the test process, to have values to compare the PDF with. The file
    // names and the step folder are set before the reader is called, and questions are answered
    // yes.
    ModelRecord readFixture()
    {
        ModelRecord model;
        SetInputFileNames(model, input);
        model.stepFolder = steps.folder();
        ScriptedPrompt prompt(PromptAnswer::Yes);
        // An ASSERT would not compile here, since it returns without a value and this function
        // returns a model.
        EXPECT_EQ(ReadInputFile(model, prompt), ReadResult::Read);
        return model;
    }

    // The folders have to stay above the two paths: members are initialised in the order of their
    // declaration, and both paths are built from folder.
    testing::TempFolder folder, scratch, steps;
    const std::string input = folder.file("panel.inp");
    const std::string pdf = folder.file("panel.pdf");
    std::string out, err;
};

// A line of the text holds both, the second after the first.
bool ReportHasLineWith(const std::string& text, const std::string& first, const std::string& second)
{
    // The second search starts where the first text ends, so a value that also occurs inside the
    // caption does not count. For "Gob Height Factor" the search for "1.2" begins 17 characters
    // after the start of the caption.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto at = line.find(first);
            at != std::string::npos && line.find(second, at + first.size()) != std::string::npos)
            return true;
    return false;
}

// A line of the text reads as the cells, one blank between them (pdftotext
// lays out columns with runs of blanks).
bool ReportHasRow(const std::string& text, const std::vector<std::string>& cells)
{
    // Both sides are reduced to words with one blank between them and compared as whole lines, so
    // extra text on the line is a mismatch. The cells "Steps reported" and "1 to 1" become "Steps
    // reported 1 to 1".
    std::string wanted;
    for (const std::string& cell : cells)
        wanted += (wanted.empty() ? "" : " ") + cell;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        if (joined == wanted)
            return true;
    }
    return false;
}

// Also drops blanks and line ends at both ends of the text.
std::string ReportSingleSpaced(const std::string& text)
{
    std::istringstream words(text);
    std::string joined;
    for (std::string word; words >> word;)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

TEST_F(ReportCommandTest, ReportHoldsEveryFormValueMaterialParameterAndExtractionRatio)
{
    ASSERT_EQ(run("report '" + input + "' --out '" + pdf + "'"), 0) << err;
    EXPECT_NE(out.find("\"written\":true"), std::string::npos) << out;
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty());

    const ModelRecord model = readFixture();
    for (const ReportSection& section : ReportFormSections(model)) {
        EXPECT_NE(text.find(ReportSingleSpaced(section.title)), std::string::npos) << section.title;
        // The captions and values come from the function that lists the form fields, so this loop
        // shows that none is lost on the way to the page; the fixed table below checks the numbers
        // themselves.
        for (const ReportField& field : section.fields)
            EXPECT_TRUE(ReportHasLineWith(text, field.caption, field.value)) << field.caption << " = " << field.value;
    }
    // Every material parameter, as the fixture file holds it, beside its label.
    const std::pair<const char*, const char*> parameters[] = {
        {"Elastic Modulus (psi)", "3000000"},
        {"Poisson's Ratio", "0.25"},
        {"Peak Stress (psi)", "900"},
        {"Peak Strain", "0.003"},
        {"Plastic Modulus (psi)", "300000"},
        {"Peak Stress (psi)", "800"},
        {"Peak Strain", "0.0028"},
        {"Residual Stress (psi)", "400"},
        {"Residual Strain", "0.01"},
        {"Peak Stress (psi)", "700"},
        {"Residual Stress (psi)", "300"},
        {"Residual Strain", "0.012"},
        {"Poisson's Ratio", "0.33"},
        {"Initial Modulus (psi)", "100"},
        {"Final Modulus (psi)", "2000"},
        {"Peak Vertical Stress (psi)", "4000"},
        {"Gob Height Factor", "1.2"},
    };
    // Some labels occur for several materials with different values, such as a peak stress of 900,
    // 800 and 700; it is enough that some line holds the label and the value together.
    for (const auto& [label, value] : parameters)
        EXPECT_TRUE(ReportHasLineWith(text, label, value)) << label << " = " << value;
    for (const char* type : {"Linear Elastic for Intact Material", "Elastic Plastic for Intact Material",
                             "Strain Softening for Intact Material", "Strain Hardening for Gob"})
        EXPECT_NE(text.find(type), std::string::npos) << type;

    // The ratios counted from the grids: on each grid page and in the table.
    const auto codes = testing::ReportFixtureCodes();
    // The codes are indexed by step and then by seam, both from 0: codes[1][0] is step 2, seam 1.
    const std::string step1 = testing::CountExtraction(codes[0][0]).ratioText;
    const std::string step2 = testing::CountExtraction(codes[1][0]).ratioText;
    const std::string step2Seam2 = testing::CountExtraction(codes[1][1]).ratioText;
    for (const std::string& ratio : {step1, step2, step2Seam2})
        EXPECT_TRUE(ReportHasLineWith(text, "Extraction ratio:", ratio)) << ratio;
    // The cells are the step, the ratio of seam 1 and the ratio of seam 2; the dash stands where
    // step 1 has no ratio for seam 2.
    EXPECT_TRUE(ReportHasRow(text, {"1", step1, "-"}));
    EXPECT_TRUE(ReportHasRow(text, {"2", step2, step2Seam2}));
    EXPECT_TRUE(ReportHasLineWith(text, "Cells mined since the step before:",
                                  std::to_string(testing::CountNewlyMined(codes[0][0], codes[1][0]))));
    EXPECT_NE(text.find("bounding box of the mined"), std::string::npos);
    // The findings of Check Model (long ones wrap: their first words).
    for (const ModelFinding& finding : CheckModel(model))
        EXPECT_NE(text.find(FindingMessage(finding).substr(0, 40)), std::string::npos) << FindingMessage(finding);
}

TEST_F(ReportCommandTest, GridPageShowsTheLegendColoursWhereTheCodesAre)
{
    ASSERT_EQ(run("report '" + input + "' --out '" + pdf + "' --paper a4"), 0) << err;
    // The heading finds the page, so the test does not depend on how many pages come before the
    // grids.
    const int page = pageWith("Step 2, Seam 1");
    ASSERT_GT(page, 0);
    // At 72 dots per inch a pixel is a point.
    const std::string image =
        CommandOutput("pdftoppm -r 72 -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "'");
    std::istringstream ppm(image);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    ppm >> magic >> width >> height >> maximum;
    // One whitespace byte separates the header from the binary pixels. Exactly one is removed,
    // because a pixel byte may itself have the value of a blank.
    ppm.get();
    ASSERT_EQ(magic, "P6");
    const std::string pixels(std::istreambuf_iterator<char>(ppm), {});
    // Three bytes for each pixel; a shorter image would let the index below run past the end.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height * 3);

    ReportGrid grid;
    grid.columns = grid.rows = testing::kReportFixtureSize;
    // The place of the grid comes from the layout function of the report, in points. At this
    // resolution these serve directly as pixel coordinates.
    const QRectF rect = ReportGridImageRect(grid, QPageSize(QPageSize::A4).size(QPageSize::Point));
    // The cells are square, so the width of one serves for the rows too.
    const double cell = rect.width() / grid.columns;
    const auto rows = testing::ReportFixtureCodes()[1][0];
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const char code = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Samples the middle of the cell, away from the edges where neighbouring colours could
            // mix. With cells of 20 points, column 2 is read 50 points from the left edge.
            const int x = static_cast<int>(rect.left() + (c + 0.5) * cell);
            const int y = static_cast<int>(rect.top() + (r + 0.5) * cell);
            const auto at = (static_cast<std::size_t>(y) * width + x) * 3;
            const Rgb expected = CodeColour(code);
            // char may be signed, and a colour value of 200 would then read as -56.
            const int seen[] = {static_cast<unsigned char>(pixels[at]), static_cast<unsigned char>(pixels[at + 1]),
                                static_cast<unsigned char>(pixels[at + 2])};
            // Two levels out of 255 allow for rounding on the way through the PDF and the
            // renderer.
            EXPECT_NEAR(seen[0], expected.red, 2) << code << " at row " << r << ", column " << c;
            EXPECT_NEAR(seen[1], expected.green, 2) << code << " at row " << r << ", column " << c;
            EXPECT_NEAR(seen[2], expected.blue, 2) << code << " at row " << r << ", column " << c;
        }
}

TEST_F(ReportCommandTest, ChosenStepsAndPaperAreReported)
{
    ASSERT_EQ(run("report '" + input + "' --out '" + pdf + "' --steps 2 --paper letter"), 0) << err;
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Step 2, Seam 2"), std::string::npos);
    EXPECT_EQ(text.find("Step 1, Seam 1"), std::string::npos);
    // The change of step 2 is counted against step 1, which is not reported.
    const auto codes = testing::ReportFixtureCodes();
    EXPECT_TRUE(ReportHasLineWith(text, "Cells mined since the step before:",
                                  std::to_string(testing::CountNewlyMined(codes[0][0], codes[1][0]))));
    // Letter paper is 8.5 by 11 in, at 72 points to the inch 612 by 792.
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find("612 x 792 pts (letter)"), std::string::npos);
}

TEST_F(ReportCommandTest, ModelOfOneStepIsReported)
{
    // The fixture's program controls hold its number of steps: 2 becomes 1,
    // and only the grids of step 1 follow.
    auto grids = testing::ReportFixtureCodes();
    grids[1] = {};
    std::string text = testing::ReportFixtureInput(grids);
    const std::string twoSteps = "20000,   1,   2,";
    ASSERT_NE(text.find(twoSteps), std::string::npos);
    // Only the last of the three numbers changes, and the replacement has the same length, so the
    // rest of the line keeps its columns.
    text.replace(text.find(twoSteps), twoSteps.size(), "20000,   1,   1,");
    // Overwrites the file the constructor wrote. The stream is a temporary, closed at the end of
    // the statement, so the program finds the whole file.
    std::ofstream(input, std::ios::binary | std::ios::trunc) << text;

    ASSERT_EQ(run("report '" + input + "' --out '" + pdf + "'"), 0) << err;
    const std::string report = PdfText(pdf);
    EXPECT_NE(report.find("Step 1, Seam 2"), std::string::npos);
    EXPECT_EQ(report.find("Step 2, Seam 1"), std::string::npos);
    EXPECT_TRUE(ReportHasRow(report, {"1", testing::CountExtraction(grids[0][0]).ratioText, "-"}));
    // A single step is still written as a range.
    EXPECT_TRUE(ReportHasRow(report, {"Steps reported", "1 to 1"}));
}

TEST_F(ReportCommandTest, RefusalsAreToldAndLeaveNoFile)
{
    std::ofstream(folder.file("garbage.inp")) << "not an input file\n";
    // Status 1 is for a file that is refused or cannot be written, 2 for arguments that do not
    // fit, among them a step range that goes past the steps in the file.
    const struct {
        std::string arguments;
        int status;
        const char* message;
    } cases[] = {
        {"report '" + folder.file("garbage.inp") + "' --out '" + pdf + "'", 1, "was refused; no report was written"},
        {"report '" + folder.file("missing.inp") + "' --out '" + pdf + "'", 1, "was refused; no report was written"},
        {"report '" + input + "' --out '" + folder.file("no-folder/panel.pdf") + "'", 1,
         "The report cannot be written to"},
        {"report '" + input + "' --out '" + pdf + "' --steps 2-3", 2, "the file has steps 1 to 2"},
        {"report '" + input + "' --out '" + pdf + "' --steps two", 2, "--steps takes a step N or a range A-B"},
        {"report '" + input + "' --out '" + pdf + "' --paper b5", 2, "--paper takes a4 or letter"},
        {"report '" + input + "'", 2, "report needs --out REPORT.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run(c.arguments), c.status);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Checked after each case, so a PDF left by one of them is reported under its own
        // arguments.
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    // Nothing is left beside the report that could not be written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

}  // namespace
}  // namespace quarvex
