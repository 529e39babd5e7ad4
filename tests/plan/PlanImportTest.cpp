// Painting the grids from drawings the tests write themselves. Every cell
// of every grid a plan touches is held against a check written here, apart
// from GDAL: a cell takes an area's code when its centre lies inside the
// polygon, a line's when its centre lies within half the width of the line.
#include "core/plan/PlanImport.h"

#include "core/io/SeamCodeStore.h"
#include "support/PlanDrawingFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace quarvex {
namespace {

using testing::PlanPoint;
using testing::PlanShape;
using testing::PlanShapeKind;
using testing::PointInPolygon;
using testing::TempFolder;

// Two seams whose grids (40 x 30 cells of 10 ft) lie apart, five steps and
// materials A to C. Seam 1 holds 'A', seam 2 'C' before an import.
ModelRecord PlanTestModel()
{
    ModelRecord model;
    model.unitSystem = 1;
    model.gridColumns = 40;
    model.gridRows = 30;
    model.elementWidth = 10;
    model.seamCount = 2;
    model.stepCount = 5;
    model.materialCount = 3;
    model.seamOriginX[1] = 1000;
    model.seamOriginY[1] = 2000;
    model.seamOriginX[2] = 1130;
    model.seamOriginY[2] = 1960;
    return model;
}

// A polygon around a centre with jagged radii: concave, never on a cell
// centre but by chance.
std::vector<PlanPoint> JaggedPolygon(std::mt19937& random, double cx, double cy, double radius)
{
    std::uniform_real_distribution<double> share(0.35, 1.0);
    std::vector<PlanPoint> points;
    const int corners = 9;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        const double r = radius * share(random);
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

double DistanceToSegment(double x, double y, PlanPoint a, PlanPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

double DistanceToLine(const std::vector<PlanPoint>& line, double x, double y)
{
    double nearest = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(x, y, line[i - 1], line[i]));
    return nearest;
}

// What a cell should hold: the code, or empty when the check cannot tell
// (a centre too near a buffered line's rounded edge); nullopt keeps the code.
enum class CellVerdict { Keep, Paint, Unsure };
using CellRule = std::function<std::pair<CellVerdict, char>(int step, int seam, double x, double y)>;

class PlanImportTest : public ::testing::Test {
protected:
    PlanImportTest()
    {
        for (int step = 1; step <= model.stepCount; ++step) {
            CharCube cube = *TryCreateStepCube(model);
            std::memset(cube[2].data(), 'C', cube[2].size());
            steps.emplace(step, std::move(cube));
        }
    }

    StepCodesSource source()
    {
        return [this](int step, CharCube& cube) {
            ++reads;
            for (int seam = 1; seam <= model.seamCount; ++seam)
                std::memcpy(cube[seam].data(), steps.at(step)[seam].data(), cube[seam].size());
            return true;
        };
    }

    PlanImportOutcome import(const std::string& path, const PlanRules& rules, PlanImportScope scope = {})
    {
        auto [opened, drawing] = PlanDrawing::open(path);
        EXPECT_EQ(opened, PlanDrawingOpen::Opened);
        return ComputePlanImport(drawing, rules, model, scope, source());
    }

    // Applies the outcome to copies of the grids and holds every cell of
    // every seam and step against the rule; also checks the counts.
    void expectGrids(const PlanImportOutcome& outcome, const CellRule& rule)
    {
        ASSERT_EQ(outcome.status, PlanImportStatus::Done) << static_cast<int>(outcome.status);
        std::map<std::pair<int, int>, const PlanGridChange*> changes;
        for (const PlanGridChange& change : outcome.changes)
            changes[{change.step, change.seam}] = &change;
        const double w = model.elementWidth;
        for (int step = 1; step <= model.stepCount; ++step) {
            for (int seam = 1; seam <= model.seamCount; ++seam) {
                SCOPED_TRACE("step " + std::to_string(step) + " seam " + std::to_string(seam));
                const CharMatrix& before = steps.at(step)[seam];
                CharMatrix after = MakeCharMatrix(1, model.gridColumns, 1, model.gridRows);
                std::memcpy(after.data(), before.data(), before.size());
                const auto found = changes.find({step, seam});
                if (found != changes.end())
                    ApplyChangeRuns(after, found->second->runs, true);
                std::size_t painted = 0, changed = 0;
                int wrong = 0;
                for (int row = 1; row <= model.gridRows; ++row) {
                    for (int column = 1; column <= model.gridColumns; ++column) {
                        // Row 1 is the southern row.
                        const double x = model.seamOriginX[static_cast<std::size_t>(seam)] + (column - 0.5) * w;
                        const double y = model.seamOriginY[static_cast<std::size_t>(seam)] + (row - 0.5) * w;
                        const auto [verdict, code] = rule(step, seam, x, y);
                        const char expected = verdict == CellVerdict::Paint ? code : before(column, row);
                        if (verdict == CellVerdict::Paint) {
                            ++painted;
                            changed += code != before(column, row);
                        }
                        if (verdict != CellVerdict::Unsure && after(column, row) != expected && ++wrong <= 5)
                            ADD_FAILURE() << "column " << column << " row " << row << ": '" << after(column, row)
                                          << "', expected '" << expected << "'";
                    }
                }
                EXPECT_EQ(wrong, 0);
                if (found == changes.end()) {
                    EXPECT_EQ(painted, 0u);
                } else if (!unsureCells) {
                    EXPECT_EQ(found->second->cellsPainted, painted);
                    EXPECT_EQ(found->second->cellsChanged, changed);
                }
            }
        }
    }

    TempFolder folder;
    ModelRecord model = PlanTestModel();
    std::map<int, CharCube> steps;
    int reads = 0;
    bool unsureCells = false;
};

PlanRule AreaRule(const std::string& layer, char code, const char* steps, std::vector<int> seams = {})
{
    PlanRule rule;
    rule.layer = layer;
    rule.code = code;
    rule.steps = *ParseRuleSteps(steps);
    rule.seams = std::move(seams);
    return rule;
}

// Panels drawn as closed polylines and a barrier drawn as hatches, in
// every drawing unit and with an offset: the panels open on steps 2 to 4,
// the barrier, a later rule, paints over them on both seams.
TEST_F(PlanImportTest, AreasLandOnTheCellsWhoseCentresTheyHoldInEveryUnitAndOffset)
{
    std::mt19937 random(7);
    struct Area {
        std::vector<PlanPoint> model;  // model units (ft)
        std::string layer;
        PlanShapeKind kind;
    };
    std::vector<Area> areas;
    for (int i = 0; i < 6; ++i) {
        const double cx = 1050 + 60.0 * i, cy = 2080 + 25.0 * (i % 3);
        areas.push_back(
            {JaggedPolygon(random, cx, cy, 55), "PANEL_" + std::to_string(i % 3 + 1), PlanShapeKind::ClosedLine});
    }
    for (int i = 0; i < 2; ++i)
        areas.push_back({JaggedPolygon(random, 1180 + 130.0 * i, 2150, 70), "BARRIER", PlanShapeKind::Hatch});
    // An area off seam 1's grid that reaches onto seam 2's.
    areas.push_back({JaggedPolygon(random, 1500, 1990, 60), "BARRIER", PlanShapeKind::Hatch});

    const struct {
        DrawingUnit unit;
        double offsetX, offsetY;
    } placements[] = {
        {DrawingUnit::Feet, 0, 0},
        {DrawingUnit::Metres, -250.5, 120.25},
        {DrawingUnit::Inches, 1000, -3000},
        {DrawingUnit::Millimetres, 0, -600000},
    };
    for (const auto& placement : placements) {
        SCOPED_TRACE(std::string(DrawingUnitName(placement.unit)));
        // Written in the drawing's unit, shifted back by the offset.
        const double perFoot = 0.3048 / MetresPerDrawingUnit(placement.unit);
        std::vector<PlanShape> shapes;
        for (const Area& area : areas) {
            PlanShape shape{area.layer, area.kind, {}, {}};
            for (const PlanPoint& p : area.model)
                shape.points.push_back({p.x * perFoot - placement.offsetX, p.y * perFoot - placement.offsetY});
            shapes.push_back(std::move(shape));
        }
        const std::string path = folder.file("plan.dxf");
        testing::WritePlanDxf(path, shapes);

        PlanRules rules;
        rules.unit = placement.unit;
        rules.offsetX = placement.offsetX;
        rules.offsetY = placement.offsetY;
        rules.rules = {AreaRule("PANEL_*", '1', "2-4"), AreaRule("barrier", 'B', "1-", {1, 2})};
        const PlanImportOutcome outcome = import(path, rules);
        expectGrids(outcome, [&](int step, int seam, double x, double y) {
            std::pair verdict{CellVerdict::Keep, ' '};
            for (const Area& area : areas) {
                if (!PointInPolygon(area.model, x, y))
                    continue;
                if (area.layer == "BARRIER")
                    return std::pair{CellVerdict::Paint, 'B'};
                if (seam == 1 && step >= 2 && step <= 4)
                    verdict = {CellVerdict::Paint, '1'};
            }
            return verdict;
        });
        EXPECT_EQ(outcome.featuresPlaced, 9);
        EXPECT_TRUE(outcome.skipped.empty());
    }
}

// Entries drawn as centre lines: the cells within half the width, for an
// open polyline and for a closed outline going round; the same open line
// picked by an area rule, points, text and an entity far off the grid
// paint nothing and are counted per layer.
TEST_F(PlanImportTest, LinesAreBufferedByHalfTheirWidthAndUnusableFeaturesAreCounted)
{
    const std::vector<PlanPoint> entry{{1003, 2047}, {1187, 2061}, {1251, 2233}};
    const std::vector<PlanPoint> loop{{1261, 2031}, {1371, 2031}, {1371, 2121}, {1261, 2121}};
    std::vector<PlanPoint> loopClosed = loop;
    loopClosed.push_back(loop.front());
    const std::string path = folder.file("entries.dxf");
    testing::WritePlanDxf(path, {
                                    {"ENTRY1", PlanShapeKind::OpenLine, entry, {}},
                                    {"ENTRY2", PlanShapeKind::ClosedLine, loop, {}},
                                    {"NOTES", PlanShapeKind::Text, {{1100, 2100}}, {}},
                                    {"NOTES", PlanShapeKind::Point, {{1110, 2110}}, {}},
                                    {"ENTRY3", PlanShapeKind::OpenLine, {{9000, 9000}, {9100, 9000}}, {}},
                                });
    PlanRule lines = AreaRule("ENTRY*", '1', "1-");
    lines.geometry = RuleGeometry::Line;
    lines.width = 25;
    PlanRules rules;
    rules.rules = {lines, AreaRule("ENTRY1", 'B', "3"), AreaRule("NOTES", 'B', "1-")};
    unsureCells = true;
    const PlanImportOutcome outcome = import(path, rules);
    expectGrids(outcome, [&](int, int seam, double x, double y) {
        if (seam != 1)
            return std::pair{CellVerdict::Keep, ' '};
        const double d = std::min(DistanceToLine(entry, x, y), DistanceToLine(loopClosed, x, y));
        // The buffer's round ends and corners are chords of arcs.
        if (std::abs(d - 12.5) < 0.3)
            return std::pair{CellVerdict::Unsure, ' '};
        return std::pair{d < 12.5 ? CellVerdict::Paint : CellVerdict::Keep, '1'};
    });
    std::map<std::pair<std::string, SkipReason>, int> skipped;
    for (const SkippedFeatures& skip : outcome.skipped)
        skipped[{skip.layer, skip.reason}] = skip.count;
    const std::map<std::pair<std::string, SkipReason>, int> expected{
        {{"ENTRY1", SkipReason::OpenLineOnArea}, 1},
        {{"NOTES", SkipReason::Text}, 1},
        {{"NOTES", SkipReason::Point}, 1},
        {{"ENTRY3", SkipReason::OutsideGrid}, 1},
    };
    EXPECT_EQ(skipped, expected);
}

// One GeoPackage holding the whole sequence: a table per mined step
// ("MINED_STEP{n}", from that step on; the first with a pillar left
// standing in it) and gob features whose step is an
// attribute, painted on that step alone, on both seams, every touched cell.
TEST_F(PlanImportTest, StepsComeFromLayerNamesAndAttributes)
{
    const std::vector<PlanPoint> mined1{{1013.3, 2017.1}, {1104.2, 2017.1}, {1104.2, 2138.7}, {1013.3, 2138.7}};
    // A pillar left standing inside the first step's area.
    const std::vector<PlanPoint> pillar{{1041.7, 2052.2}, {1072.6, 2052.2}, {1072.6, 2093.9}, {1041.7, 2093.9}};
    const std::vector<PlanPoint> mined3{{1151.7, 2204.4}, {1233.6, 2204.4}, {1233.6, 2271.2}, {1151.7, 2271.2}};
    const std::vector<PlanPoint> gob{{1176.4, 1987.2}, {1228.9, 1987.2}, {1228.9, 2043.5}, {1176.4, 2043.5}};
    const std::vector<PlanPoint> notGob{{1300.2, 2100.3}, {1350.6, 2100.3}, {1350.6, 2150.1}, {1300.2, 2150.1}};
    const std::string path = folder.file("sequence.gpkg");
    testing::WritePlanGeoPackage(path, {
                                           {"MINED_STEP1", PlanShapeKind::Hatch, mined1, {}, {pillar}},
                                           {"MINED_STEP3", PlanShapeKind::Hatch, mined3, {}},
                                           {"GOB", PlanShapeKind::Hatch, gob, {{"kind", "gob"}, {"step", "2"}}},
                                           {"GOB", PlanShapeKind::Hatch, notGob, {{"kind", "rock"}, {"step", "2"}}},
                                       });
    PlanRules rules;
    PlanRule gobRule;
    gobRule.attribute = "kind";
    gobRule.value = "gob";
    gobRule.stepAttribute = "step";
    gobRule.code = 'C';
    gobRule.steps = *ParseRuleSteps("{n}");
    gobRule.seams = {1, 2};
    gobRule.allTouched = true;
    rules.rules = {AreaRule("MINED_STEP{n}", '1', "{n}-"), gobRule};
    const PlanImportOutcome outcome = import(path, rules);
    const double half = model.elementWidth / 2;
    expectGrids(outcome, [&](int step, int seam, double x, double y) {
        // Every cell the rectangle overlaps.
        if (step == 2 && x + half > gob[0].x && x - half < gob[1].x && y + half > gob[0].y && y - half < gob[2].y)
            return std::pair{CellVerdict::Paint, 'C'};
        const bool inMined1 = PointInPolygon(mined1, x, y) && !PointInPolygon(pillar, x, y);
        if (seam == 1 && (inMined1 || (step >= 3 && PointInPolygon(mined3, x, y))))
            return std::pair{CellVerdict::Paint, '1'};
        return std::pair{CellVerdict::Keep, ' '};
    });
}

TEST_F(PlanImportTest, RefusalsComeBeforeAnyGridIsRead)
{
    const std::string path = folder.file("plan.dxf");
    testing::WritePlanDxf(path, {{"PANEL", PlanShapeKind::Hatch, {{1010, 2010}, {1090, 2010}, {1090, 2090}}, {}}});
    auto [opened, drawing] = PlanDrawing::open(path);
    ASSERT_EQ(opened, PlanDrawingOpen::Opened);

    PlanRules rules;
    rules.rules = {AreaRule("PANEL", '1', "1-"), AreaRule("PANEL", 'D', "2")};
    PlanImportOutcome outcome = ComputePlanImport(drawing, rules, model, {}, source());
    EXPECT_EQ(outcome.status, PlanImportStatus::UndefinedCode);
    EXPECT_EQ(outcome.rule, 2);
    EXPECT_NE(PlanImportMessage(outcome, rules, model).find("'D'"), std::string::npos);

    rules.rules = {AreaRule("PANEL", 'C', "1-", {1, 3})};
    outcome = ComputePlanImport(drawing, rules, model, {}, source());
    EXPECT_EQ(outcome.status, PlanImportStatus::SeamOutOfRange);

    // Millimetres where the drawing is in feet: a few feet across, far from
    // the grid. The message shows both extents.
    rules.rules = {AreaRule("PANEL", 'C', "1-")};
    rules.unit = DrawingUnit::Millimetres;
    outcome = ComputePlanImport(drawing, rules, model, {}, source());
    EXPECT_EQ(outcome.status, PlanImportStatus::WhollyOutside);
    const std::string message = PlanImportMessage(outcome, rules, model);
    EXPECT_NE(message.find("x 3.31365 to 3.57612, y 6.59449 to 6.85696 ft"), std::string::npos) << message;
    EXPECT_NE(message.find("x 1000 to 1400, y 2000 to 2300 ft"), std::string::npos) << message;

    // No rule picking anything.
    rules.unit = DrawingUnit::Feet;
    rules.rules = {AreaRule("OTHER", 'C', "1-")};
    outcome = ComputePlanImport(drawing, rules, model, {}, source());
    EXPECT_EQ(outcome.status, PlanImportStatus::NothingPlaced);
    EXPECT_EQ(reads, 0);
}

TEST_F(PlanImportTest, TheProposedOffsetPutsTheDrawingAtTheGridOrigin)
{
    const std::string path = folder.file("local.dxf");
    testing::WritePlanDxf(path, {{"PANEL", PlanShapeKind::Hatch, {{5e5, 3e5}, {5e5 + 24, 3e5}, {5e5, 3e5 + 18}}, {}}});
    auto [opened, drawing] = PlanDrawing::open(path);
    ASSERT_EQ(opened, PlanDrawingOpen::Opened);
    ASSERT_EQ(drawing.layers().size(), 1u);
    EXPECT_EQ(drawing.layers()[0].name, "PANEL");
    EXPECT_EQ(drawing.layers()[0].featureCount, 1);

    PlanRules rules;
    rules.unit = DrawingUnit::Metres;
    std::tie(rules.offsetX, rules.offsetY) = ProposedOffset(drawing.extent(), model, 2, rules.unit);
    const PlanExtent placed = DrawingExtentInModelUnits(drawing.extent(), rules, model.unitSystem);
    EXPECT_NEAR(placed.minX, 1130, 1e-6);
    EXPECT_NEAR(placed.minY, 1960, 1e-6);
    EXPECT_NEAR(placed.maxX - placed.minX, 24 / 0.3048, 1e-6);
}

// The editor's preview asks for one seam and step; it must be what the
// whole run paints there. Cancelling leaves nothing to apply.
TEST_F(PlanImportTest, APreviewIsTheWholeRunsSeamAndStepAndCancellingGivesNothing)
{
    std::mt19937 random(11);
    std::vector<PlanShape> shapes;
    for (int i = 0; i < 5; ++i)
        shapes.push_back({"MINED_STEP" + std::to_string(i + 1),
                          PlanShapeKind::ClosedLine,
                          JaggedPolygon(random, 1060 + 65.0 * i, 2150, 60),
                          {}});
    const std::string path = folder.file("steps.dxf");
    testing::WritePlanDxf(path, shapes);
    PlanRules rules;
    rules.rules = {AreaRule("MINED_STEP{n}", '1', "{n}-")};
    const PlanImportOutcome whole = import(path, rules);
    ASSERT_EQ(whole.changes.size(), 5u);
    PlanImportScope preview;
    preview.onlyStep = 3;
    preview.onlySeam = 1;
    const PlanImportOutcome one = import(path, rules, preview);
    ASSERT_EQ(one.changes.size(), 1u);
    EXPECT_EQ(one.changes[0].step, 3);
    EXPECT_EQ(one.changes[0].runs, whole.changes[2].runs);

    auto [opened, drawing] = PlanDrawing::open(path);
    int calls = 0;
    const PlanImportOutcome cancelled =
        ComputePlanImport(drawing, rules, model, {}, source(), [&](int) { return ++calls < 2; });
    EXPECT_EQ(cancelled.status, PlanImportStatus::Cancelled);
    EXPECT_TRUE(cancelled.changes.empty());
}

}  // namespace
}  // namespace quarvex
