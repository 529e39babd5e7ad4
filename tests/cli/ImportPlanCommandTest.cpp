// import-plan: the grids saved, the JSON report, and the refusals that
// leave no file behind.
#include "IoCommandsFixture.h"
#include "support/PlanDrawingFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace quarvex::cli {
namespace {

using nlohmann::json;
using quarvex::testing::PlanShapeKind;
using quarvex::testing::WriteWholeFile;

// The fixture: two seams (origins (0, 0) and (100, 200) in), two steps, 10
// x 10 cells of 10 in, six materials; row r of the grid holds the letters
// from the r-th on.
const std::string kModel = std::string(QUARVEX_FIXTURES_DIR) + "/io/full_v4.inp";

class ImportPlanCommandTest : public testing::IoCommandsTest {
protected:
    ImportPlanCommandTest()
    {
        // Cells of columns 3 to 5 and rows 2 to 4 (row 1 the southern row)
        // have their centres inside.
        quarvex::testing::WritePlanDxf(
            plan, {{"PANEL", PlanShapeKind::ClosedLine, {{21, 11}, {49, 11}, {49, 39}, {21, 39}}, {}},
                   {"NOTES", PlanShapeKind::Text, {{5, 5}}, {}}});
    }
    void writeRules(const std::string& code)
    {
        WriteWholeFile(rules, R"({"unit": "ft", "offset": [0, 0], "rules": [
            {"layer": "PANEL", "code": ")" +
                                  code +
                                  R"(", "geometry": "area", "steps": "2-"},
            {"layer": "NOTES", "code": "1", "geometry": "area", "steps": "1-"}]})");
    }
    json gridRows(const std::string& file, int step, int seam)
    {
        EXPECT_EQ(run({"grid", file, "--step", std::to_string(step), "--seam", std::to_string(seam)}), 0) << err;
        return output["grid"];
    }

    std::string plan = work.file("plan.dxf");
    std::string rules = work.file("rules.json");
    std::string saved = work.file("out.inp");
};

TEST_F(ImportPlanCommandTest, PaintsTheRuleStepsAndReportsWhatChangedAndWhatWasSkipped)
{
    writeRules("1");
    ASSERT_EQ(run({"import-plan", kModel, plan, "--rules", rules, "--unit", "in", saved}), 0) << err << output;
    EXPECT_EQ(output["saved"], true);
    EXPECT_EQ(output["status"], "done");
    EXPECT_EQ(output["unit"], "in");
    EXPECT_EQ(output["changes"], json::parse(R"([{"step": 2, "seam": 1, "cellsPainted": 9, "cellsChanged": 9}])"));
    EXPECT_EQ(output["skipped"], json::parse(R"([{"layer": "NOTES", "reason": "text", "count": 1}])"));

    const json before = gridRows(kModel, 2, 1);
    json expected = before;
    for (int row = 2; row <= 4; ++row) {
        std::string line = expected[10 - row];
        line.replace(2, 3, "111");
        expected[10 - row] = line;
    }
    EXPECT_EQ(gridRows(saved, 2, 1), expected);
    EXPECT_EQ(gridRows(saved, 1, 1), gridRows(kModel, 1, 1));
    EXPECT_EQ(gridRows(saved, 2, 2), gridRows(kModel, 2, 2));
}

TEST_F(ImportPlanCommandTest, RefusalsExitWithOneAndSaveNothing)
{
    // 'Z' is no material of a six-material model.
    writeRules("Z");
    EXPECT_EQ(run({"import-plan", kModel, plan, "--rules", rules, "--unit", "in", saved}), 1);
    EXPECT_EQ(output["status"], "undefined code");
    EXPECT_NE(output["error"].get<std::string>().find("Rule 1 paints the code 'Z'"), std::string::npos);

    // In metres the drawing lies far beyond the 100 in grid; both extents
    // are named.
    writeRules("1");
    EXPECT_EQ(run({"import-plan", kModel, plan, "--rules", rules, "--unit", "m", "--offset", "0.5,0", saved}), 1);
    EXPECT_EQ(output["status"], "wholly outside");
    const std::string error = output["error"];
    EXPECT_NE(error.find("Drawing: x 216.535 to 1948.82, y 196.85 to 1535.43 in"), std::string::npos) << error;
    EXPECT_NE(error.find("Grid: x 0 to 100, y 0 to 100 in"), std::string::npos) << error;

    // Far off once moved: nothing can be placed.
    EXPECT_EQ(run({"import-plan", kModel, plan, "--rules", rules, "--unit", "in", "--offset", "90,0", saved}), 1);
    EXPECT_EQ(output["status"], "nothing placed");
    EXPECT_FALSE(std::filesystem::exists(saved));

    EXPECT_EQ(run({"import-plan", kModel, plan, saved}), 2);
    EXPECT_NE(err.find("--rules"), std::string::npos);
    EXPECT_EQ(run({"import-plan", kModel, plan, "--rules", rules, "--unit", "yd", saved}), 2);
}

}  // namespace
}  // namespace quarvex::cli
