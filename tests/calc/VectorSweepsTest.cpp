// The vector sweeps against the plain ones, run side by side on this
// machine: every closure, every stress, the result code, the sweep count and
// every report line must agree to the last bit. Short rows make the lanes'
// ramps at both ends of the row, the boundary elements and the steps whose
// lanes hold different laws most of the work; whole runs of the model check
// the search on top. Being compared at run time, neither side depends on
// the exp of the library the results were once recorded with.
#include "core/calc/LaminatedModel2D.h"
#include "core/calc/LibraryExpReplica.h"
#include "core/calc/SeamSolution.h"

#include "tests/calc/TypicalPanel.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace quarvex {
namespace {

using testing::PanelRun;
using testing::ReadWholeFile;
using testing::RunTypicalPanel;
using testing::TempFolder;

constexpr const char* kNoVectorSweeps =
    "this processor runs the plain sweeps only (no AVX2 and FMA, or a library exp the replica does not match)";

// Every law: the gob laws 4 and 5 with a compressible height of 1 and not 1.
LaminatedMaterialTable EveryKind()
{
    LaminatedMaterialTable table{};
    table[0] = {1, 300000, 0.33, 0, 0, 0};        // A linear coal
    table[1] = {2, 2000, 0.004, 500, 0.012, 0};   // B strain softening
    table[2] = {3, 1500, 0.005, 20000, 0.33, 0};  // C elastic-plastic
    table[3] = {4, 300, 0.05, 8000, 1.5, 0};      // D bi-linear gob, height factor 1.5
    table[4] = {5, 100, 60000, 4000, 1.2, 0.33};  // E strain-hardening gob, height factor 1.2
    table[5] = {6, 5000, 0.33, 1.3, 0, 0};        // F linear gob
    table[6] = {5, 3000, 3000, 4000, 1, 0.33};    // G strain hardening with equal moduli
    table[7] = {5, 100, 100100, 4000, 1, 0.33};   // H strain-hardening gob, height factor 1
    table[8] = {4, 300, 0.05, 8000, 1, 0};        // I bi-linear gob, height factor 1
    return table;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct SeamCase {
    std::string row;
    double seamThickness = 84;
    int maxSweeps = 1500;
    double omega = 1.65;
    int westBoundary = 1, eastBoundary = 1;
    int lag = 0;
};

struct Solved {
    SeamSolutionResult result;
    DVector u, sigma;
    std::string text, errors;
};

Solved Solve(const SeamCase& c, bool plain, SeamWorkspace& workspace)
{
    const int n = static_cast<int>(c.row.size());
    CVector characters = MakeCharVector(1, n);
    IVector codes = MakeIntVector(1, n);
    for (int i = 1; i <= n; ++i)
        characters[i] = c.row[static_cast<std::size_t>(i - 1)];
    ConvertCharactersToCodes(characters, codes);
    const SeamSystem system{3e6,      178.88543819998318, c.seamThickness, 1100,           60,    c.omega, 1e-6,
                            1 + 1e-6, c.maxSweeps,        c.westBoundary,  c.eastBoundary, plain, c.lag};
    Solved solved{{}, MakeRealVector(0, n + 1), MakeRealVector(1, n), {}, {}};
    TempFolder folder;
    LaminatedReport report(folder.folder());
    solved.result = SolveSeam(system, EveryKind(), codes, solved.u, solved.sigma, report, workspace);
    report.close();
    solved.text = ReadWholeFile(folder.file("Vel3Vel2D.out"));
    solved.errors = ReadWholeFile(folder.file("Vel3Vel2D.err"));
    return solved;
}

// Rows of n elements from a pattern that changes law every element or two,
// with an open element and runs long enough for steps of one law.
std::string Row(int n)
{
    const std::string pattern = "AABCC1DDEFFGHHI1AAAAAAAAEEEEEEEEHHHHHHHHBBBBBBBBBDDDDDDD1";
    std::string row;
    for (int i = 0; i < n; ++i)
        row += pattern[static_cast<std::size_t>((i * 7 + n) % static_cast<int>(pattern.size()))];
    return row;
}

std::string LongRow()
{
    return std::string(90, 'A') + "BCDEFGHI1" + std::string(120, 'H') + "1" + std::string(60, 'E') + "DDIIFF" +
           std::string(20, 'C') + std::string(20, 'G') + "1" + std::string(73, 'A');
}

std::string Describe(const SeamCase& c)
{
    return c.row + " thickness " + std::to_string(c.seamThickness) + " sweeps " + std::to_string(c.maxSweeps) +
           " omega " + std::to_string(c.omega) + " west " + std::to_string(c.westBoundary) + " east " +
           std::to_string(c.eastBoundary) + " lag " + std::to_string(c.lag);
}

// Every row with every boundary setting and lags from the least to more than
// the rows' shortest; the short rows also with several over-relaxation
// factors, the rows that end in particular ways at the model's own.
std::vector<SeamCase> SeamCases()
{
    std::vector<SeamCase> rows;
    for (int n = 1; n <= 13; ++n)
        rows.push_back({Row(n)});
    rows.push_back({LongRow()});
    const std::size_t variedOmega = rows.size();
    // Rows that settle, among them the model's own materials.
    rows.push_back({"AAAABBBCCCDDD1EEEEEEFFFGGG1CCBBAAAA", 84, 200000});
    rows.push_back({"AAAAAAAAAACCCCCCCCCC1HHHHHHHHHHHHHHHHHH1CCCCCCCCCCAAAAAAAAAA", 84, 200000});
    // A wide opening whose roof and floor meet and part again (cut short).
    rows.push_back({"AAAAAAAA" + std::string(160, '1') + "AAAAAAA", 40, 3000});
    // The same in a thin seam, where the stiff contact makes the sweeps run away.
    rows.push_back({"AAAAAAAA" + std::string(45, '1') + "AAAAAAA", 2, 200000});
    // A sweep limit in the middle of a batch of vector sweeps.
    rows.push_back({"AAABBB1HHHHHHHHHHH1CCCAAA", 84, 37});

    std::vector<SeamCase> cases;
    const int boundaries[][2] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const auto& boundary : boundaries)
            for (const double omega : {1.0, 1.65, 1.93})
                for (const int lag : {0, 2, 3, 9}) {
                    if (r >= variedOmega && (omega != 1.65 || lag == 2 || lag == 9))
                        continue;
                    SeamCase c = rows[r];
                    c.omega = omega;
                    c.westBoundary = boundary[0];
                    c.eastBoundary = boundary[1];
                    c.lag = lag;
                    cases.push_back(c);
                }
    return cases;
}

TEST(VectorSweeps, SeamSolutionsAgreeWithThePlainSweepsToTheLastBit)
{
    if (!LibraryExpReplicaUsable())
        GTEST_SKIP() << kNoVectorSweeps;
    std::set<int> endings;
    // One workspace serves every solution, as the model's serves its search:
    // nothing of one row may leak into the next, whatever its length and lag.
    SeamWorkspace workspace;
    for (const SeamCase& c : SeamCases()) {
        SCOPED_TRACE(Describe(c));
        const Solved plain = Solve(c, true, workspace);
        const Solved vector = Solve(c, false, workspace);
        endings.insert(plain.result.code);
        ASSERT_EQ(vector.result.code, plain.result.code);
        ASSERT_EQ(vector.result.sweeps, plain.result.sweeps);
        const int n = static_cast<int>(c.row.size());
        for (int i = 0; i <= n + 1; ++i)
            ASSERT_TRUE(SameBits(vector.u[i], plain.u[i])) << "u[" << i << "] " << vector.u[i] << " " << plain.u[i];
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(SameBits(vector.sigma[i], plain.sigma[i]))
                << "sigma[" << i << "] " << vector.sigma[i] << " " << plain.sigma[i];
        ASSERT_EQ(vector.text, plain.text);
        ASSERT_EQ(vector.errors, plain.errors);
    }
    // The table reaches every way a solution ends.
    EXPECT_EQ(endings, (std::set<int>{kSeamConverged, kSeamSweepLimit, kSeamDiverged}));
}

TEST(VectorSweeps, WholeRunsAgreeWithThePlainSweeps)
{
    if (!LibraryExpReplicaUsable())
        GTEST_SKIP() << kNoVectorSweeps;
    const struct {
        const char* name;
        void (*change)(LaminatedModel2D&);
    } panels[] = {
        {"typical panel", [](LaminatedModel2D&) {}},
        {"goal above the first high end, plastic coal, tall gob",
         [](LaminatedModel2D& m) {
             m.goalGobStress = 700;
             m.coalPlasticModulus = 20000;
             m.gobHeightFactor = 1.5;
         }},
        {"goal below the first low end, narrow gob",
         [](LaminatedModel2D& m) {
             m.goalGobStress = 25;  // found near 72000 psi, two shrinks below 100000
             m.gobWidth = 300;
         }},
        {"metric panel",
         [](LaminatedModel2D& m) {
             m.unitCode = 3;
             m.rockModulus = 20e3;
             m.laminationThickness = 15;
             m.stressGradient = 0.025;
             m.seamDepth = 300;
             m.seamThickness = 2;
             m.overburdenStress = 7.5;
             m.coalStrength = 6;
             m.coalModulus = 2e3;
             m.gobWidth = 240;
             m.goalGobStress = 2.5;
             m.gobInitialModulus = 1;
             m.gobUpperLimitStress = 25;
         }},
        {"search stopped at its iteration limit", [](LaminatedModel2D& m) { m.maxSearchIterations = 2; }},
        {"seam solutions stopped at their sweep limit", [](LaminatedModel2D& m) { m.maxSweeps = 150; }},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.name);
        const PanelRun plain = RunTypicalPanel(panel.change, true);
        const PanelRun vector = RunTypicalPanel(panel.change, false);
        EXPECT_EQ(vector.code, plain.code);
        EXPECT_TRUE(SameBits(vector.finalGobModulus, plain.finalGobModulus))
            << vector.finalGobModulus << " " << plain.finalGobModulus;
        EXPECT_EQ(vector.lastSeamSweeps, plain.lastSeamSweeps);
        EXPECT_EQ(vector.text, plain.text);
        EXPECT_EQ(vector.errors, plain.errors);
        EXPECT_GT(plain.text.size(), 1000u);  // the reports were written
    }
}

}  // namespace
}  // namespace quarvex
