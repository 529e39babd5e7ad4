// quarvex-cli lint on small input files: the findings, their counts and the
// exit status, against the JSON expected for each file.
#include "IoCommandsFixture.h"

#include <fstream>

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
    EXPECT_EQ(run({"lint"}), 2);
    EXPECT_EQ(run({"lint", "a.inp", "b.inp"}), 2);
}

}  // namespace
}  // namespace quarvex::cli::testing
