// File > Model Report... and printing: the report the application writes is
// the batch tool's, page for page.
#include "support/AppDriver.h"
#include "support/ReportFixture.h"
#include "support/TempFolder.h"

#include "gui/app/CommandIds.h"
#include "gui/app/MainWindow.h"
#include "gui/app/ModelReportCommand.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarvex {
namespace {

using namespace testing;

// The text without the report's date, which is the minute it was written.
std::string ReportUndatedText(const std::string& pdf)
{
    // A matching line is dropped whole and each kept line gets its newline back, so two reports
    // that differ only in their date line give equal texts.
    std::istringstream lines(PdfText(pdf));
    std::string text;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Report date") == std::string::npos)
            text += line + '\n';
    return text;
}

// Each test starts with the fixture model already open, so the report and print calls have a model
// to work on without a dialog of their own.
class ModelReportCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteReportFixture(input);
        // The scripted path answers the file dialog, so it has to be queued before fileOpen() asks
        // for it.
        driver.dialogs.script({input});
        driver.commands().fileOpen();
        ASSERT_EQ(driver.model().hasFile, 1);
        // Opening a file leaves a message of its own; without this the tests that count prompts
        // would count it too.
        driver.prompt.clear();
    }

    // Declared first because input takes its path from it. Members are built in this order and
    // destroyed in reverse, so the driver is gone before the folder is.
    TempFolder folder;
    AppDriver driver;
    const std::string input = folder.file("panel.inp");
};

TEST_F(ModelReportCommandTest, ApplicationAndBatchToolWriteTheSameReport)
{
    const std::string written = folder.file("from the application.pdf");
    driver.dialogs.script({written});
    ASSERT_TRUE(driver.frame().runCommand(command::kModelReport));
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_TRUE(driver.prompt.records().empty());
    // The first request is the Open dialog of SetUp, the second the Save dialog of the report.
    ASSERT_EQ(driver.dialogs.requests.size(), 2u);
    // The proposed name is that of the model file with its extension changed: panel.inp gives
    // panel.pdf.
    EXPECT_EQ(driver.dialogs.requests.back().proposed, "panel.pdf");

    const std::string batch = folder.file("from the batch tool.pdf");
    // The page size can change where pages break, so the batch tool is told to use the paper of
    // the application's printer.
    const char* paper = PaperOfPrinter(driver.app->printer()) == ReportPaper::Letter ? "letter" : "a4";
    // The quotes keep the paths whole, as the file name contains spaces. Error output is
    // discarded, so a tool that only complains yields an empty string and stops the test here.
    ASSERT_FALSE(CommandOutput(std::string(QUARVEX_CLI_BINARY) + " report '" + input + "' --out '" + batch +
                               "' --paper " + paper + " 2>/dev/null")
                     .empty());
    const std::string text = ReportUndatedText(written);
    // Guards the comparison below: two PDFs without readable text would also compare equal.
    EXPECT_NE(text.find("Step 2, Seam 2"), std::string::npos);
    EXPECT_EQ(text, ReportUndatedText(batch));
}

TEST_F(ModelReportCommandTest, ReportThatCannotBeWrittenIsToldOnce)
{
    const std::string refused = folder.file("no such folder/panel.pdf");
    driver.dialogs.script({refused});
    driver.frame().runCommand(command::kModelReport);
    // The folder in the path does not exist, so opening the file must fail. One message is
    // expected in all, with the full path in it.
    ASSERT_EQ(driver.prompt.texts().size(), 1u);
    EXPECT_EQ(driver.prompt.texts().front(), "The report cannot be written to " + refused + ".");
    EXPECT_FALSE(std::filesystem::exists(refused));
}

TEST_F(ModelReportCommandTest, PrintingDrawsTheReport)
{
    QPrinter printer(QPrinter::HighResolution);
    // Printing into a PDF lets the test read the drawn text back without a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string printed = folder.file("printed.pdf");
    printer.setOutputFileName(QString::fromStdString(printed));
    PrintModelReport(driver.model(), printer, &driver.frame());
    const std::string text = PdfText(printed);
    EXPECT_NE(text.find("Model Report: Panel 7, north district"), std::string::npos);
    EXPECT_NE(text.find("Extraction Ratio per Step and Seam"), std::string::npos);
}

// Written under a temporary name and renamed: a cancelled report leaves the
// older one as it was and nothing beside it.
TEST_F(ModelReportCommandTest, CancelledReportLeavesTheOlderOneWhole)
{
    const std::string path = folder.file("panel.pdf");
    std::ofstream(path) << "older report";
    const auto report = BuildModelReport(driver.model(), {});
    ASSERT_TRUE(report);
    int pages = 0;
    // The callback gets the number of pages done and returns whether to go on. After page 1 it
    // stores 1 and returns true; after page 2 it stores 2 and returns false, which cancels the
    // report.
    EXPECT_EQ(WriteModelReportPdf(*report, path, ReportPaper::A4, [&](int done, int) { return (pages = done) < 2; }),
              ReportWriteResult::Cancelled);
    // Still 2, so no further page was reported after the refusal.
    EXPECT_EQ(pages, 2);
    std::ifstream older(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older report");
    // A temporary file left behind would make this 3.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // the model and the report

    // The same report object can be written again after a cancelled attempt, and this time it
    // replaces the older file.
    EXPECT_EQ(WriteModelReportPdf(*report, path, ReportPaper::A4), ReportWriteResult::Written);
    EXPECT_NE(PdfText(path).find("Step 1, Seam 1"), std::string::npos);
}

TEST(ModelReportOfAnEmptyModel, ModelWithoutMaterialsOrGridsIsDrawn)
{
    ModelRecord model;
    // The count is set to zero explicitly, so the material table has no rows to draw.
    model.materialCount = 0;
    const auto report = BuildModelReport(model, {});
    ASSERT_TRUE(report);
    TempFolder folder;
    const std::string path = folder.file("empty.pdf");
    ASSERT_EQ(WriteModelReportPdf(*report, path, ReportPaper::Letter), ReportWriteResult::Written);
    const std::string text = PdfText(path);
    EXPECT_NE(text.find("In-Seam Material Models"), std::string::npos);
    EXPECT_NE(text.find("Extraction Ratio per Step and Seam"), std::string::npos);
    // The headings are still printed, but there is no page for a step and seam because the model
    // has no grids.
    EXPECT_EQ(text.find("Step 1, Seam 1"), std::string::npos);
}

}  // namespace
}  // namespace quarvex
