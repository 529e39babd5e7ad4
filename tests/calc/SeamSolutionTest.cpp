/*
 * Checks SolveSeam on short rows of material letters, from physics or exact report text instead of
 * recorded results. SmallRow turns a string into the codes, closures, stresses and material table
 * that a solve works on, and a test may alter its system or closures between construction and
 * solve(). Each test runs once with plainSweeps true and once with it false. The tests cover
 * convergence, the sweep limit, elements without a stress law, an empty row and runaway closures.
 */
#include "core/calc/SeamSolution.h"

#include "tests/calc/ReportLines.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarvex {
namespace {

using testing::ReadWholeFile;
using testing::TempFolder;

// A short row with the model's materials: coal, yield zones, open edges, gob.
struct SmallRow {
    SmallRow(const std::string& row, bool plainSweeps) : n(static_cast<int>(row.size()))
    {
        system.plainSweeps = plainSweeps;
        characters = MakeCharVector(1, n);
        codes = MakeIntVector(1, n);
        // Bounds are inclusive: closures have one extra slot beyond each end of the row, stresses
        // do not. An empty row therefore still owns u[0] and u[1].
        u = MakeRealVector(0, n + 1);
        sigma = MakeRealVector(1, n);
        for (int i = 1; i <= n; ++i)
            characters[i] = row[static_cast<std::size_t>(i - 1)];
        ConvertCharactersToCodes(characters, codes);
        // The default initializer of system has already run when this body starts, so its
        // elementWidth of 60 can be read here.
        table = BuildMaterialTable({900, 300000, 0, 84, 100, 60000, 4000, 1}, system.elementWidth);
    }
    SeamSolutionResult solve(LaminatedReport& report)
    {
        return SolveSeam(system, table, codes, u, sigma, report, workspace);
    }

    // Lambda is 600 / sqrt(12 * (1 - 0.25 * 0.25)) = 178.885, the typical panel's 600 in
    // lamination and Poisson's ratio of 0.25. The list stops before plainSweeps, which the
    // constructor sets.
    SeamSystem system{3e6, 178.88543819998318, 84, 1100, 60, 1.65, 1e-6, 1 + 1e-6, 200000, 1, 1};
    int n;
    CVector characters;
    IVector codes;
    DVector u, sigma;
    LaminatedMaterialTable table;
    SeamWorkspace workspace;
};

// Every behaviour on the plain sweeps, the oracle of the vector ones, and on
// the sweeps this machine runs by default.
class SeamSolution : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Sweeps, SeamSolution, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Plain" : "OfThisMachine");
                         });

TEST_P(SeamSolution, UniformCoalSettlesUnderTheOverburdenStress)
{
    SmallRow row(std::string(30, 'A'), GetParam());
    LaminatedReport silent;
    const SeamSolutionResult r = row.solve(silent);
    ASSERT_EQ(r.code, kSeamConverged);
    // A uniform row has no curvature, so the coal must carry the overburden alone: 1100 * 84 /
    // 300000 = 0.308.
    const double expected = 1100.0 * 84 / 300000;  // p h / E coal
    for (int i = 1; i <= row.n; ++i)
        EXPECT_NEAR(row.u[i], expected, 1e-4) << i;
}

TEST_P(SeamSolution, ConvergedClosuresSatisfyTheLaminatedPlateEquation)
{
    const std::string layout = "AAAAAAAAAABCDEFGHIJK1LLLLLLLLLLLL1KJIHGFEDCBAAAAAAAAAA";
    SmallRow row(layout, GetParam());
    TempFolder folder;
    LaminatedReport report(folder.folder());
    const SeamSolutionResult r = row.solve(report);
    report.close();
    ASSERT_EQ(r.code, kSeamConverged);

    // The stresses of the next sweep are those of the converged closures.
    const SeamSystem& s = row.system;
    // About 1.34e-5 here, so the 1e-4 tolerance below allows a stress imbalance of roughly 7.5 psi
    // per element.
    const double scale = 2 * s.elementWidth * s.elementWidth / (s.lambda * s.rockModulus);
    for (int i = 1; i <= row.n; ++i) {
        const double ui = row.u[i];
        // An end element stands in for its own missing neighbour, which gives zero slope at the
        // edge.
        const double left = i == 1 ? ui : row.u[i - 1];
        const double right = i == row.n ? ui : row.u[i + 1];
        const double eps = ui / s.seamThickness;
        const int code = row.codes[i];
        // Open elements bypass the material table, and their stress also depends on the sigma the
        // solve left behind.
        const double stress = code == kOpenElementCode ? OpenElementStress(eps, row.sigma[i], s.rockModulus)
                                                       : MaterialStress(row.table[static_cast<std::size_t>(code)], eps);
        EXPECT_NEAR(left - 2 * ui + right, scale * (stress - s.overburdenStress), 1e-4) << "element " << i;
    }
    // The gob closes more than the solid coal far from it.
    EXPECT_GT(row.u[27], row.u[1]);

    const std::string text = ReadWholeFile(folder.file("Vel3Vel2D.out"));
    EXPECT_EQ(text.rfind("Calculating Seam Displacements \n\n", 0), 0u);
    const std::string closing = "\nThe Seam took " + std::to_string(r.sweeps) + " Iterations to Converge \n\n";
    EXPECT_EQ(text.substr(text.size() - closing.size()), closing);
    // The spelling "Interation" has to match the report's own, or no line is found.
    const testing::ReportLines progress(
        "Interation = {int}, Maximum Displacement Error = {any}, at grid element {int} \n");
    int lines = 0;
    for (const auto& fields : progress.findAll(text)) {
        ++lines;
        EXPECT_EQ(std::stoi(fields[0]), 10 * lines);
        EXPECT_GE(std::stoi(fields[2]), 1);
        EXPECT_LE(std::stoi(fields[2]), row.n);
    }
    // Progress is reported every tenth sweep: 47 sweeps would give 10, 20, 30 and 40, hence 47 /
    // 10 = 4 lines. Requiring more than 10 sweeps keeps the loop above from passing with nothing
    // to check.
    EXPECT_EQ(lines, r.sweeps / 10);
    EXPECT_GT(r.sweeps, 10);
}

TEST_P(SeamSolution, SweepLimitFailsAndIsReportedInBothFiles)
{
    SmallRow row("AAAA1LLLL1AAAA", GetParam());
    // Fewer than ten sweeps, so no progress line comes between the heading and the failure message
    // compared below.
    row.system.maxSweeps = 5;
    TempFolder folder;
    LaminatedReport report(folder.folder());
    const SeamSolutionResult r = row.solve(report);
    report.close();
    EXPECT_EQ(r.code, kSeamSweepLimit);
    EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.err")), "Maximum Number of Iterations (5) Reached \n\n");
    EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.out")),
              "Calculating Seam Displacements \n\nMaximum Number of Iterations (5) Reached \n\n");
}

TEST_P(SeamSolution, ElementWithoutAStressLawFailsBeforeAnySweep)
{
    const struct {
        const char* row;
        const char* message;
    } cases[] = {
        {"AA0AA", "Material Code Out of Range in Element Stress Routine - ES1\n"},
        {"AA2AA", "Material Code Out of Range in Element Stress Routine - ES2\n"},
        {"AAMAA", "Material Code Out of Range in Element Stress Routine - ES3\n"},  // slot 12 undefined
    };
    // Each case gets a fresh folder because the whole error file is compared, so a second message
    // would also fail the test.
    for (const auto& c : cases) {
        SmallRow row(c.row, GetParam());
        TempFolder folder;
        LaminatedReport report(folder.folder());
        EXPECT_EQ(row.solve(report).code, kSeamStressFault) << c.row;
        report.close();
        EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.err")), c.message);
    }
}

TEST_P(SeamSolution, EmptyRowConvergesAtItsFirstSweep)
{
    SmallRow row("", GetParam());
    // NaN equals nothing, so the checks for 0 below pass only if the solve overwrites both edge
    // closures.
    row.u[0] = row.u[1] = NAN;  // left over from an earlier solution
    LaminatedReport silent;
    const SeamSolutionResult r = row.solve(silent);
    EXPECT_EQ(r.code, kSeamConverged);
    EXPECT_EQ(r.sweeps, 1);
    EXPECT_EQ(row.u[0], 0);
    EXPECT_EQ(row.u[1], 0);
}

TEST_P(SeamSolution, ClosuresThatStopBeingFiniteFailInsteadOfConverging)
{
    SmallRow row("AAAA1LLLL1AAAA", GetParam());
    // The rock modulus divides the load term of the plate equation, so zero makes it unbounded.
    // Comparisons with NaN are false, so a bare check for an error above the tolerance could
    // mistake such closures for settled ones.
    row.system.rockModulus = 0;  // no overburden stiffness: the closures run away
    LaminatedReport silent;
    EXPECT_EQ(row.solve(silent).code, kSeamDiverged);
}

}  // namespace
}  // namespace quarvex
