// quarvex-cli lint on small input files: the findings, their counts and the
// exit status, against the JSON expected for each file.
#include "IoCommandsFixture.h"

#include <fstream>
#include <iterator>

namespace quarvex::cli::testing {
namespace {

std::string LintFixture(const std::string& name) { return std::string(QUARVEX_FIXTURES_DIR) + "/lint/" + name; }

TEST_F(IoCommandsTest, LintPrintsTheFindingsExpectedForEachFixture)
{
    // clean: nothing to find; lamination_warning: the file's lamination
    // thickness far above what its calibration by displacement gives (a
    // warning, exit 0); faulty:
    // overlapping seams, a fault end past the grid, gob that turns coal, an
    // unknown code, a stiffness pillar off the coal (errors, exit 1) and
    // overlapping sets (a warning).
    const struct {
        const char* name;
        int exitCode;
    } cases[] = {{"clean", 0}, {"lamination_warning", 0}, {"faulty", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run({"lint", LintFixture(std::string(c.name) + ".inp")}), c.exitCode) << err;
        std::ifstream expected(LintFixture(std::string(c.name) + ".json"));
        EXPECT_EQ(output, nlohmann::json::parse(expected));
    }
}

TEST_F(IoCommandsTest, LintRefusesAFileItCannotReadAndBadArguments)
{
    EXPECT_EQ(run({"lint", work.file("none.inp")}), 1);
    EXPECT_EQ(output["result"], 1);
    EXPECT_FALSE(output.contains("findings"));
    // A step count outside 1 to 20 is a file the reader refuses.
    std::ifstream clean(LintFixture("clean.inp"));
    std::string text((std::istreambuf_iterator<char>(clean)), std::istreambuf_iterator<char>());
    const std::string control = "20000,   1,   2,";
    ASSERT_NE(text.find(control), std::string::npos);
    for (const std::string& steps : {"0", "21"}) {
        std::string changed = text;
        changed.replace(changed.find(control), control.size(), "20000,   1,   " + steps + ",");
        std::ofstream(work.file("steps.inp")) << changed;
        EXPECT_EQ(run({"lint", work.file("steps.inp")}), 1) << steps;
        EXPECT_EQ(output["result"], 1);
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_NE(messageTexts().front().find("The Number of Steps Must be"), std::string::npos) << steps;
    }
    EXPECT_EQ(run({"lint"}), 2);
    EXPECT_EQ(run({"lint", "a.inp", "b.inp"}), 2);
}

}  // namespace
}  // namespace quarvex::cli::testing
