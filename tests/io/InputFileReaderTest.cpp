/*
 * Runs ReadInputFile on whole input texts and checks the four things it leaves behind: its result,
 * the messages sent to the prompt, the fields of the model, and the step files with the seam
 * codes. Most tests start from a default InputText, change a few of its lines, and pass the text
 * to the fixture's read(), which writes it to a temporary folder and reads it into a fresh model.
 * Messages gather in the shared prompt until it is cleared, so a test that reads several times
 * must clear it or expect the messages of all its reads. The last test checks InputField, the
 * splitting of a line at its commas, on its own.
 */
#include "core/io/InputFileReader.h"
#include "core/io/SeamCodeStore.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"
#include "InputTextBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace quarvex {
namespace {

using namespace quarvex::testing;
namespace fs = std::filesystem;

// Rows in the question count from the bottom of the grid: the first text row of a 10-row grid is
// Row # 10 and the last is Row # 1. Columns count from 1 at the left.
std::string Question(int seam, int row, int column)
{
    return "Error reading the fine mesh codes for Seam # " + std::to_string(seam) + ",Row # " + std::to_string(row) +
           ", and Col # " + std::to_string(column) + "? Do you want to continue?";
}

// GoogleTest builds a new fixture for each test, so folder, model and prompt are shared only by
// the reads within one test.
class ReaderTest : public ::testing::Test {
protected:
    // Writes text as the input file and reads it into model.
    ReadResult read(const std::string& text)
    {
        WriteWholeFile(folder.file("in.inp"), text);
        // The model is replaced before each read, so nothing an earlier read stored can satisfy a
        // later check. The prompt is not cleared here; loops do that themselves.
        model = ModelAt(folder.file("in.inp"), folder);
        return ReadInputFile(model, prompt);
    }
    // The file name comes from the current model, so this looks in the step folder of the last
    // model set.
    std::string stepFile(int step) const { return ReadWholeFile(SeamCodeFileName(model, step)); }

    TempFolder folder;
    ModelRecord model;
    // Without a script the prompt answers so that the read goes on; MissingCodesAnsweredYesKeepA
    // depends on that.
    ScriptedPrompt prompt;
};

TEST_F(ReaderTest, ReadsEveryLineOfAFullFile)
{
    ASSERT_EQ(read(FixtureText("full_v4.inp")), ReadResult::Read);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompt.records().empty()) << prompt.texts().front();

    const ModelRecord& m = model;
    EXPECT_EQ(m.projectTitle, "Panel 7, north district");
    // Host and lamination lines: first and last fields, and the integers between the reals.
    EXPECT_EQ(m.rockPoissonsRatio, 0.25);
    EXPECT_EQ(m.rockModulus, 3e6);
    EXPECT_EQ(m.seamCount, 2);
    EXPECT_EQ(m.fileFormatVersion, 4);
    EXPECT_EQ(m.abutSeamThickness, 72);
    EXPECT_EQ(m.abutUseSuggestedExtent, 1);
    EXPECT_EQ(m.abutUseCalculatedYieldZone, 0);
    EXPECT_EQ(m.abutSeamDepth, 6000);
    EXPECT_EQ(m.laminationWizardKind, 1);
    EXPECT_EQ(m.calibrationMethod, 2);
    EXPECT_EQ(m.calibGobStressLimit, 4000);
    EXPECT_EQ(m.calibMeasuredDrawAngle, 25);
    // Materials: the shear modulus of type 1 comes back as Poisson's ratio.
    EXPECT_EQ(m.materialCount, 6);
    // Materials, sets and gobs are indexed from 0, but the seam arrays checked further down start
    // at 1.
    EXPECT_EQ(m.materialType[0], 1);
    EXPECT_EQ(m.materialParam[0][0], 3e6);
    // A modulus of 3e6 and a ratio of 0.25 belong to a shear modulus of 3e6 / (2 * 1.25) = 1.2e6;
    // the way back is 3e6 / (2 * 1.2e6) - 1 = 0.25.
    EXPECT_EQ(m.materialParam[0][1], 0.25);
    EXPECT_EQ(m.materialType[5], 5);
    EXPECT_EQ(m.materialParam[5][4], 0.25);
    EXPECT_EQ(m.coalMaterialCount, 5);
    EXPECT_EQ(m.gobCount, 1);
    EXPECT_EQ(m.definedMaterialCount, 6);
    // Sets: the first is elastic-plastic, the second strain-softening.
    EXPECT_EQ(m.materialSetCount, 2);
    EXPECT_EQ(m.materialSetLast[1], 5);
    EXPECT_EQ(m.materialSetEnd[1], 5);
    EXPECT_EQ(m.epSet[0].epSetNumber, 2);
    EXPECT_EQ(m.epSet[0].epYieldZones, 1);
    EXPECT_EQ(m.ssSet[1].ssMode, 2);
    EXPECT_EQ(m.ssSet[1].ssStrengthDropPercent, 20);
    EXPECT_EQ(m.ssSet[1].ssYieldZones, 1) << "materials 3 to 5: a core and one zone";
    EXPECT_EQ(m.gob[0].gobNumber, 6);
    EXPECT_EQ(m.gob[0].gobFinalModulus, 850.5);
    EXPECT_EQ(m.gob[0].gobCoalStrength, 900);
    // Geometry, seams (depths negated back), control, boundary.
    EXPECT_EQ(m.gridColumns, 10);
    EXPECT_EQ(m.verticalStressGradient, 0.09375);
    EXPECT_EQ(m.seamDepth[1], 500);
    EXPECT_EQ(m.seamDepth[2], 650.5);
    EXPECT_EQ(m.seamThickness[2], 4.5);
    EXPECT_EQ(m.convergenceLevel, 1e-5);
    EXPECT_EQ(m.stepCount, 2);
    EXPECT_EQ(m.lmsEnabled, 1);
    EXPECT_EQ(m.boundaryWest, 1);
    // Optional lines.
    EXPECT_EQ(m.offSeamOutputDisplacement, 1);
    EXPECT_EQ(m.offSeamOutputStress, 0);
    EXPECT_EQ(m.offSeamOriginDepth, 100);
    EXPECT_EQ(m.offSeamPointsTotal, 24);
    EXPECT_EQ(m.faultEnd, 11);
    EXPECT_EQ(m.lmsPillarCount, 2);
    EXPECT_EQ(m.lmsPillarX[1], 7);
    EXPECT_EQ(m.lmsPillarY[1], 8);

    // The grids of each step, seam by seam, land in that step's file as they stand in the input.
    const std::string text = FixtureText("full_v4.inp");
    // The first grid row marks where the codes start, so this text must not occur earlier in the
    // fixture, for instance in its title.
    const std::size_t gridStart = text.find("ABCDEFGHIJ");
    // Two seams of 10 rows, each row 10 codes and a line feed: 220 characters for a step. The
    // second step therefore starts 220 characters after the first.
    const std::size_t stepLength = 2 * 10 * 11;
    EXPECT_EQ(stepFile(1), text.substr(gridStart, stepLength));
    EXPECT_EQ(stepFile(2), text.substr(gridStart + stepLength, stepLength));
}

// A value out of range is reported but does not end the read: each case must still give Read, with
// exactly the listed messages in the listed order.
TEST_F(ReaderTest, ReportsEachOutOfRangeValueAndKeepsIt)
{
    struct Case {
        const char* name;
        std::function<void(InputText&)> edit;
        std::vector<std::string> messages;
    };
    const std::string pillarX = "According to your model geometry, the X Coordinate of Pillars for Local Mine "
                                "Stiffness Calculation Must be between 1 to 10 - RI25a\n";
    const std::string pillarY = "According to your model geometry, the Y Coordinate of Pillars for Local Mine "
                                "Stiffness Calculation Must be between 1 to 10 - RI26a\n";
    // Each edit works on a fresh default text. Where an edit changes a count or the grid size, it
    // also changes the lines that depend on it; otherwise the reader would take the wrong line
    // next or ask about missing codes. The boundary case has two bad values, 2 and 3, and still
    // expects one message, so that line is reported once.
    const Case cases[] = {
        {"valid", [](InputText&) {}, {}},
        {"unit 4",
         [](InputText& t) { t.host = "0.25, 3e6, 600, 1, 4, 4"; },
         {"Can Only Specify a Unit Number up to 4 - RI3c\n"}},
        {"no material",
         [](InputText& t) {
             // The counts are materials, sets and gobs. With no materials announced, the material
             // lines have to go too.
             t.counts = "0, 1, 0";
             t.materials.clear();
         },
         {"The Number of In Seam Materials Must Be Between 1 and 52 - RI5b\n"}},
        {"type 7",
         [](InputText& t) { t.materials = {"7, 100, 0, 0, 0, 0"}; },
         {"The Material Type Number Must Be Between 1 and 6 - RI6a\n"}},
        {"zero shear modulus",
         [](InputText& t) { t.materials = {"6, 100, 0, 1, 0, 0"}; },
         {"Warning: Shear Modulus = 0"}},
        {"95 columns",
         [](InputText& t) {
             // The fields are element width, columns, rows and stress gradient. 95 leaves a
             // remainder of 5 when divided by 10, while 100 rows pass.
             t.geometry = "10, 95, 100, 0.09375";
             t.grids = Grids(1, 95, 100);
         },
         {"Fine mesh size must be divisible by 10 - RI7a\n"}},
        {"zero width",
         [](InputText& t) { t.geometry = "0, 10, 10, 0.09375"; },
         {"Element width must be non-zero - RI7b\n"}},
        {"no columns",
         [](InputText& t) {
             // Zero is divisible by 10, so only the message for zero columns is expected and not
             // RI7a as well.
             t.geometry = "10, 0, 10, 0.09375";
             t.grids.clear();
         },
         {"The number of X elements must be non-zero - RI7c\n"}},
        {"no rows",
         [](InputText& t) {
             t.geometry = "10, 10, 0, 0.09375";
             t.grids.clear();
         },
         {"The number of Y elements must be non-zero - RI7d\n"}},
        {"boundary 2",
         [](InputText& t) { t.boundary = "0, 2, 0, 3"; },
         {"The Boundary Conditions must be either a '0' or a '1' - RI9a\n"}},
        {"off-seam total",
         [](InputText& t) {
             // The arguments of Control are the step count and then the switches for the off-seam,
             // fault and pillar lines. The switch must match the line put into options.
             t.control = InputText::Control(1, 1, 0, 0);
             // The last four fields are the points along X, Y and Z and their total: 2 * 3 * 4 =
             // 24, but the line says 25.
             t.options = {"1, 1, 0, 0, -10, 1, 1, 2, 3, 4, 25"};
         },
         {"Inconsistent Data in the Offseam Input Line - RI10a\n"}},
        {"fault strike 2",
         [](InputText& t) {
             t.control = InputText::Control(1, 0, 1, 0);
             // The strike may be 0 or 1. The other fields fit the grid, so the strike is the only
             // thing reported.
             t.options = {"2, 1, 2, 1, 1"};
         },
         {"Error in reading the Fault Strike - RI30a\n"}},
        {"fault along a row",
         [](InputText& t) {
             t.control = InputText::Control(1, 0, 1, 0);
             // On the 10 x 10 grid each field after the strike is wrong: index 11 is above 10, the
             // next index is 13 and not 11 + 1, and start and end 12 are above 11. The start and
             // end messages share the code RI33a for this strike.
             t.options = {"0, 11, 13, 12, 12"};
         },
         {"Error in reading the Grid Index of Fault Strike - RI31a\n",
          "Inconsistent Data in the Fault Plane Input Line - RI32a\n",
          "Error in reading the Starting Grid Coordinate of the Fault  - RI33a\n",
          "Error in reading the Ending Grid Coordinate of the Fault  - RI33a\n"}},
        {"fault along a column",
         [](InputText& t) {
             t.control = InputText::Control(1, 0, 1, 0);
             // The same four faults for the other strike: index 11 is above 10, the next index
             // should be 12, and 12 is above 11 twice. Here each message has its own code.
             t.options = {"1, 11, 11, 12, 12"};
         },
         {"Error in reading the Grid Index of Fault Strike - RI34a\n",
          "Inconsistent Data in the Fault Plane Input Line - RI35a\n",
          "Error in reading the Starting Grid Coordinate of the Fault  - RI36a\n",
          "Error in reading the Ending Grid Coordinate of the Fault  - RI37a\n"}},
        {"fault at the far edge",
         [](InputText& t) {
             t.control = InputText::Control(1, 0, 1, 0);
             // The largest values that pass: index 10, next index 11, and start and end both 11,
             // one more than the number of elements. A start equal to the end is accepted.
             t.options = {"0, 10, 11, 11, 11"};
         },
         {}},
        {"pillars outside the grid",
         [](InputText& t) {
             t.control = InputText::Control(1, 0, 0, 1);
             // The count is followed by X and Y pairs. The pillar at 10, 10 is still inside and
             // the one at 11, 11 is not, which gives one message for X and one for Y.
             t.options = {"2, 10, 10, 11, 11,"};
         },
         {pillarX, pillarY}},
    };
    for (const Case& c : cases) {
        InputText text;
        c.edit(text);
        prompt.clear();
        EXPECT_EQ(read(text.text()), ReadResult::Read) << c.name;
        EXPECT_EQ(prompt.texts(), c.messages) << c.name;
    }
}

TEST_F(ReaderTest, KeepsTheValuesThatItReports)
{
    InputText text;
    text.geometry = "10, 95, 100, 0.09375";
    text.grids = Grids(1, 95, 100);
    text.boundary = "0, 2, 0, 0";
    text.materials = {"6, 100, 0, 1, 0, 0"};
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(model.gridColumns, 95);
    EXPECT_EQ(model.boundaryEast, 2);
    // With a shear modulus of 0 the ratio can not be worked out, as that would divide by 0; the
    // model holds 0.25 instead.
    EXPECT_EQ(model.materialParam[0][1], 0.25);
}

// A file without its host line, its counts line, its control line or its
// grids is no input file: it is reported once, the read ends with 1 and the model is left as
// it was. Lines missing between them are reported and read on.
TEST_F(ReaderTest, FilesCutShortAreNotReadAndLeaveTheModel)
{
    const std::string full = InputText().text();
    // Returns the first n lines with their line feeds. n must not exceed the number of lines: find
    // would return npos, and npos + 1 wraps to 0, which starts the search over.
    const auto firstLines = [&](int n) {
        std::size_t end = 0;
        for (int i = 0; i < n; ++i)
            end = full.find('\n', end) + 1;
        return full.substr(0, end);
    };
    const std::string ri3a = "Error reading the host properties - RI3a\n";
    const std::string ri4a = "Error reading the Lamination Thickness Data - RI4a\n";
    const std::string ri5a = "Error reading the number of in seam materials or sets - RI5a\n";
    const std::string ri11d = "The Input File ends before its fine mesh codes - RI11d\n";
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {firstLines(1), {ri3a}},
        {firstLines(2), {ri4a, ri5a}},
        {firstLines(3), {ri5a}},
        {firstLines(5), {"The Input File ends before its control line - RI8b\n"}},
        {firstLines(11), {ri11d}},
        {firstLines(11) + " \n\t\n", {ri11d}},
        {"hello\nworld\n",
         {"Error reading the number \"world\" in line 2, field 1: it is not a finite number and reads as 0 - "
          "RI12a\n",
          ri5a}},
    };
    for (const Case& c : cases) {
        prompt.clear();
        EXPECT_EQ(read(c.text), ReadResult::NotAnInputFile) << c.text;
        EXPECT_EQ(prompt.texts(), c.messages) << c.text;
        // A model set up anew for the same path is the reference for "left as it was".
        ExpectSameModel(ModelAt(folder.file("in.inp"), folder), model);
        EXPECT_FALSE(fs::exists(SeamCodeFileName(model, 1))) << c.text;
    }
}

// A file cut inside its control line, or whose step count lies outside 1 to
// 20, is not an input file: read on, it would give a model without grids.
TEST_F(ReaderTest, ControlLineCutShortOrStepCountOutOfRangeIsNotRead)
{
    const std::string full = InputText().text();
    const std::size_t control = full.find(InputText().control);
    const auto cutControl = [&](int fields) {
        return "The control line ends after " + std::to_string(fields) + " of its 14 fields - RI8b\n";
    };
    const std::string steps = "The Number of Steps Must be Between 1 and 20 - RI8c\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // The step count is the fifth of the 14 fields.
    const auto withSteps = [](const std::string& count) {
        InputText text;
        text.control = "1.65, 1e-05, 20000, 1, " + count + ", 0, 0, 0, 1, 0, 0, 0, 0, 0";
        return text.text();
    };
    // The cuts fall inside the first field, after the fourth and before the last comma. If the
    // control line opens like the one above, its first 22 characters are "1.65, 1e-05, 20000, 1,":
    // the comma at the end does not start a fifth field, so four are reported. Counts below 1 and
    // above 20 have different messages.
    const Case cases[] = {
        {full.substr(0, control), "The Input File ends before its control line - RI8b\n"},
        {full.substr(0, control + 3), cutControl(1)},
        {full.substr(0, control + 22), cutControl(4)},
        {full.substr(0, control + InputText().control.rfind(',')), cutControl(13)},
        {withSteps("0"), steps},
        {withSteps("-3"), steps},
        {withSteps("21"), "The Number of Steps Must be Less Than 20 - RI8a\n"},
    };
    for (const Case& c : cases) {
        prompt.clear();
        EXPECT_EQ(read(c.text), ReadResult::NotAnInputFile) << c.text;
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_FALSE(fs::exists(SeamCodeFileName(model, 1))) << c.text;
    }
}

// Only a regular file is read: a FIFO without a writer would block the open
// for ever, and a device such as /dev/zero would never end.
TEST_F(ReaderTest, OnlyARegularFileIsRead)
{
    const std::string fifo = folder.file("fifo.inp");
    // If the FIFO were not created, the path would be missing and the read would fail for another
    // reason, so the test stops here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, folder.folder(), std::string("/dev/zero")}) {
        // read() is not used because it would write an ordinary file and read that one.
        model = ModelAt(path, folder);
        prompt.clear();
        EXPECT_EQ(ReadInputFile(model, prompt), ReadResult::NotAnInputFile) << path;
        EXPECT_EQ(prompt.texts(),
                  (std::vector<std::string>{"The Input File is not a regular file and can not be read - RI1b\n"}))
            << path;
    }
}

// The format's lines hold at most 1999 characters (a carriage return
// before the line feed is not counted); a longer line ends the read without
// being held whole, wherever it stands.
TEST_F(ReaderTest, LineLongerThanTheFormatAllowsIsNotRead)
{
    InputText longest;
    longest.title = std::string(1999, 'T');
    // The host text has 25 characters, so 1974 blanks bring it to exactly 1999. The carriage
    // return comes on top and must not count.
    longest.host = "0.25, 3e+06, 600, 1, 0, 4" + std::string(1999 - 25, ' ') + "\r";
    ASSERT_EQ(read(longest.text()), ReadResult::Read);
    EXPECT_EQ(model.projectTitle, longest.title);

    const std::string tooLong = "Line %i of the Input File is longer than 1999 characters - RI12b\n";
    struct Case {
        int line;
        std::function<void(InputText&)> lengthen;
    };
    // The title is one character over the limit. For a boundary line of 10 characters, such as "0,
    // 0, 0, 0", the 1990 blanks also make 2000, and the carriage return adds nothing. The ten
    // million digits stand for a line far too long to keep.
    const Case cases[] = {
        {1, [](InputText& t) { t.title = std::string(2000, 'T'); }},
        {2, [](InputText& t) { t.host += std::string(2000, ' '); }},
        {7, [](InputText& t) { t.sets[1] = std::string(10000000, '9'); }},
        {11, [](InputText& t) { t.boundary += std::string(1990, ' ') + "\r"; }},
    };
    for (const Case& c : cases) {
        InputText text;
        c.lengthen(text);
        prompt.clear();
        EXPECT_EQ(read(text.text()), ReadResult::NotAnInputFile) << c.line;
        std::string message = tooLong;
        message.replace(message.find("%i"), 2, std::to_string(c.line));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{message}) << c.line;
        ExpectSameModel(ModelAt(folder.file("in.inp"), folder), model);
    }
}

// A field that holds no number, or a number the model cannot hold, is
// reported (once per line) and reads as 0: nothing infinite is stored.
TEST_F(ReaderTest, NumbersThatCannotBeHeldAreReportedAndReadAsZero)
{
    // Fields are counted from 1 in the message, while InputField counts from 0. The number is
    // shown without the blanks around it.
    const auto message = [](const std::string& shown, int line, int field) {
        return "Error reading the number \"" + shown + "\" in line " + std::to_string(line) + ", field " +
               std::to_string(field) + ": it is not a finite number and reads as 0 - RI12a\n";
    };
    InputText text;
    text.host = "0.25,          inf, 600, 1, 0, 4";
    // Both numbers are beyond the range of a double, about 1.8e308, but only the first one in the
    // line is reported. The shear modulus, the third field, then reads as 0, which brings its own
    // warning.
    text.materials = {"1, 1e400, -1e999, 0, 0, 0"};
    text.geometry = "10, 10, 10, nan";
    text.seams = {"0, 0, north, 6"};
    text.boundary = "0, 0, 0,";  // a missing or blank field reads as 0 without a word
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{message("inf", 2, 2), message("1e400", 5, 2), "Warning: Shear Modulus = 0",
                                        message("nan", 8, 4), message("north", 9, 3)}));
    EXPECT_EQ(model.rockModulus, 0);
    // The field after the bad one is still read as it stands.
    EXPECT_EQ(model.laminationThickness, 600);
    EXPECT_EQ(model.materialParam[0][0], 0);
    EXPECT_EQ(model.verticalStressGradient, 0);
    EXPECT_EQ(model.seamDepth[1], 0);
    EXPECT_EQ(model.seamThickness[1], 6);

    // Numbers followed by other text read as they always have.
    InputText trailing;
    trailing.host = "0.25, 3e+06ft, 600x, 1, 0, 4";
    prompt.clear();
    ASSERT_EQ(read(trailing.text()), ReadResult::Read);
    EXPECT_TRUE(prompt.records().empty()) << prompt.texts().front();
    EXPECT_EQ(model.rockModulus, 3e6);
}

TEST_F(ReaderTest, FileOrTitleThatCannotBeReadEndsTheRead)
{
    model = ModelAt(folder.file("missing.inp"), folder);
    EXPECT_EQ(ReadInputFile(model, prompt), ReadResult::NotAnInputFile);
    EXPECT_EQ(read(""), ReadResult::NotAnInputFile);
    // The prompt was not cleared between the two reads, so the message for the missing file comes
    // first and the one for the empty file second.
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{"Error in Opening Input File - RI1a\n", "Error in Reading Title - RI2a\n"}));
    EXPECT_EQ(model.projectTitle, "UNTITLED");
}

TEST_F(ReaderTest, ShortLinesReadTheirMissingFieldsAsZero)
{
    InputText text;
    // The blank third field gives a lamination thickness of 0, and the missing fifth and sixth
    // fields give unit 0 and version 0. The text then goes without lamination and set lines, and
    // the seam line must still be found in its place.
    text.host = "0.3, 2e6, , 1";
    text.lamination.reset();
    text.sets.clear();
    text.seams = {"5"};
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(model.rockPoissonsRatio, 0.3);
    EXPECT_EQ(model.laminationThickness, 0);
    EXPECT_EQ(model.seamCount, 1);
    EXPECT_EQ(model.fileFormatVersion, 0);
    EXPECT_EQ(model.seamOriginX[1], 5);
    EXPECT_EQ(model.seamDepth[1], 0);
}

TEST_F(ReaderTest, MissingCodesAnsweredYesKeepA)
{
    InputText text;
    text.control = InputText::Control(2, 0, 0, 0);
    text.grids = Grids(1, 10, 9, 'B') + "BBBBB";  // five codes short of one grid, none for step 2
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    // 105 codes are missing in all, but after two answers of yes no more questions come. The nine
    // full rows are rows 10 to 2, so the gap starts in row 1 at column 6.
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{Question(1, 1, 6), Question(1, 1, 7)}));
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Preprocessor");
    EXPECT_EQ(stepFile(1), Grids(1, 10, 9, 'B') + "BBBBBAAAAA\n");
    EXPECT_EQ(stepFile(2), Grids(1, 10, 10, 'A'));
}

TEST_F(ReaderTest, MissingCodeAnsweredNoStopsTheRead)
{
    InputText text;
    text.control = InputText::Control(2, 0, 0, 0);
    text.grids = Grids(1, 10, 10, 'B');
    // The first grid is complete, so both questions concern step 2: yes to its first missing code
    // and no to its second.
    prompt.script({PromptAnswer::Yes, PromptAnswer::No});
    EXPECT_EQ(read(text.text()), ReadResult::StoppedByUser);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{Question(1, 10, 1), Question(1, 10, 2)}));
    // Step 1 was already stored when the read stopped, and its file stays.
    EXPECT_EQ(stepFile(1), Grids(1, 10, 10, 'B'));
}

TEST_F(ReaderTest, WhiteSpaceIsNeverACodeAndOtherCharactersAreKept)
{
    InputText text;
    // Two rows are enough for the 20 codes below, at the price of the RI7a message, since 2 is not
    // divisible by 10.
    text.geometry = "10, 10, 2, 0.09375";
    // A blank line and blanks before the first code, codes split over lines,
    // tabs between codes, and characters that name no material.
    text.grids = "\n  \t ABCDE\r\nFG H\tIJ\n#~1%z\x7f.?!,\n";
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Fine mesh size must be divisible by 10 - RI7a\n"}));
    EXPECT_EQ(stepFile(1), "ABCDEFGHIJ\n#~1%z\x7f.?!,\n");
}

// Long grids are copied a block of rows at a time; a row that is not plain
// in the middle of them is read code by code and the rows after it go on
// in blocks again.
TEST_F(ReaderTest, IrregularRowsAmongManyPlainOnesAreStoredPlain)
{
    constexpr int kColumns = 50, kRows = 2000;
    const std::string plain = PatternGrid(kColumns, kRows, 0) + PatternGrid(kColumns, kRows, 5);
    std::string loose = plain;
    // This replaces a character and shifts nothing. The insertions after it run from the highest
    // row to the lowest, because RowStart gives offsets in the plain layout: an insertion in row
    // 640 made first would move rows 1500 and 2700.
    loose[RowStart(kColumns, 100) + 7] = '\x01';  // a control character is a code like any other
    // With 2000 rows to a seam, row 2700 lies in the grid of the second seam.
    loose.insert(RowStart(kColumns, 2700) + kColumns, "\r");
    loose.insert(RowStart(kColumns, 1500) + kColumns, " \t");
    loose.insert(RowStart(kColumns, 640) + 20, "\n");
    InputText text;
    text.host = "0.25, 3e+06, 600, 2, 0, 4";
    text.seams = {"0, 0, -500, 6", "0, 0, -600, 6"};
    text.geometry = "10, 50, 2000, 0.09375";
    text.grids = loose;
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_TRUE(prompt.records().empty());
    std::string expected = plain;
    // Only the control character survives in the stored file; the inserted white space is gone and
    // the rows are plain again.
    expected[RowStart(kColumns, 100) + 7] = '\x01';
    EXPECT_EQ(stepFile(1), expected);
}

TEST_F(ReaderTest, CarriageReturnsAreIgnored)
{
    std::string crlf;
    for (char c : FixtureText("full_v4.inp")) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    ASSERT_EQ(read(FixtureText("full_v4.inp")), ReadResult::Read);
    // Both reads use the same folder, so the model and the step file of the first must be kept
    // before the second overwrites them.
    const ModelRecord lf = model;
    const std::string lfStep = stepFile(2);
    ASSERT_EQ(read(crlf), ReadResult::Read);
    ExpectSameModel(lf, model);
    EXPECT_EQ(stepFile(2), lfStep);
}

TEST_F(ReaderTest, StepFilesThatCannotBeWrittenAreReported)
{
    InputText text;
    text.control = InputText::Control(2, 0, 0, 0);
    text.grids = Grids(2, 10, 10);
    WriteWholeFile(folder.file("in.inp"), text.text());
    model = ModelAt(folder.file("in.inp"), folder);
    // The folder is changed after ModelAt, which is why this test does not go through read(). Each
    // of the two steps reports its own failed file, and the read still ends with Read.
    model.stepFolder = folder.folder() + "no such folder/";
    EXPECT_EQ(ReadInputFile(model, prompt), ReadResult::Read);
    const std::string ri11a = "Could Not Open Temporary File for Seam Codes- RI11a";
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{ri11a, ri11a}));

    // A step file on a full device.
    prompt.clear();
    model = ModelAt(folder.file("in.inp"), folder);
    // On Linux /dev/full can be opened but every write to it fails for lack of space, so this
    // reaches the write error and not the open error. The link can be made because the read above
    // stored no step files in this folder.
    fs::create_symlink("/dev/full", SeamCodeFileName(model, 2));
    EXPECT_EQ(ReadInputFile(model, prompt), ReadResult::Read);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Error writing the fine mesh codes - RI11c\n"}));
    EXPECT_EQ(stepFile(1), Grids(1, 10, 10));
}

TEST_F(ReaderTest, SetRecordFollowsTheTypeOfTheSetsFirstZoneMaterial)
{
    InputText text;
    text.counts = "3, 1, 0";
    text.materials = {"1, 3e6, 1.2e6, 0, 0, 0", "2, 900, 0.003, 400, 0.01, 0.33", "2, 800, 0.003, 400, 0.01, 0.33"};
    // Written as an elastic-plastic line, but material 2 (index 1) is strain softening.
    text.sets = {"1, 3", "3, 7, 8, 9, 10, 11, 12"};
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(model.ssSet[0].ssMode, 7);
    EXPECT_EQ(model.ssSet[0].ssSeamNumber, 8);
    EXPECT_EQ(model.ssSet[0].ssPillarLength, 11);
    EXPECT_EQ(model.epSet[0].epSeamNumber, 0);
}

TEST_F(ReaderTest, VersionZeroWithoutSetsHasOneSet)
{
    InputText text;
    text.host = "0.25, 3e+06, 600, 1, 0, 0";
    text.lamination.reset();
    text.counts = "1, 0, 0";
    text.sets.clear();
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    // The file announces 0 sets, but the model gets one. The seam depth checked next shows that no
    // line was taken for that set.
    EXPECT_EQ(model.materialSetCount, 1);
    EXPECT_EQ(model.seamDepth[1], 500);
}

// Fields count from 0 and keep their blanks. A carriage return ends the line as a line feed does,
// so "a,b\rc,d" has no field 2, and a negative or too large number gives an empty field.
TEST(InputField, CountsCommasAndStopsAtTheLineEnd)
{
    struct Case {
        const char* line;
        int n;
        const char* field;
    };
    const Case cases[] = {
        {"a,b,c", 0, "a"},   {"a,b,c", 2, "c"},   {"a,b,c", 3, ""},   {" 1 , 2 ", 1, " 2 "}, {"a,,c", 1, ""},
        {"a,b\r\n", 1, "b"}, {"a,b\rc,d", 2, ""}, {"a,b\nc", 1, "b"}, {"", 0, ""},           {"x", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputField(c.line, c.n), c.field) << c.line << " field " << c.n;
}

}  // namespace
}  // namespace quarvex
