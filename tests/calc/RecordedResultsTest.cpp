// Runs of the 2-D laminated model on the plain sweeps compared byte for byte
// with results recorded from the straightforward one-sweep-at-a-time
// solution (the stresses of every element evaluated with the library exp
// before each Gauss-Seidel sweep): every closure, every stress, every report
// line and the final modulus must come out as they always have. The vector
// sweeps are held to the plain ones at run time (VectorSweepsTest.cpp), so
// that their check does not depend on the recording machine's exp.
//
// To record the files again after a deliberate change of results, run the
// tests with QUARVEX_RECORD_FIXTURES=1; they then write the fixtures instead
// of checking them.
#include "core/calc/LaminatedModel2D.h"
#include "core/calc/SeamSolution.h"

#include "tests/calc/TypicalPanel.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quarvex {
namespace {

using testing::PanelRun;
using testing::ReadWholeFile;
using testing::RunTypicalPanel;
using testing::TempFolder;
using testing::WriteWholeFile;

std::string FixturePath(const std::string& name) { return std::string(QUARVEX_FIXTURES_DIR) + "/calc2d/" + name; }

bool Recording()
{
    const char* flag = std::getenv("QUARVEX_RECORD_FIXTURES");
    return flag && *flag && std::string(flag) != "0";
}

// Hexadecimal floating point: two numbers print alike only when every bit agrees.
std::string Exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// The recorded results hold the C library's exp of the machine they were
// recorded on (x86-64 with AVX2 and FMA, glibc 2.36), whose last bit differs
// between libraries and even between processors. A digest of exp over the
// arguments the gob law meets tells whether this library is that one.
std::uint64_t ExpDigest()
{
    std::uint64_t digest = 14695981039346656037ull;
    for (int k = -20000; k <= 20000; ++k) {
        const double value = std::exp(k * 0.001);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        digest = (digest ^ bits) * 1099511628211ull;
    }
    return digest;
}
constexpr std::uint64_t kRecordedExpDigest = 0x5e213f7e2eb64039ull;

void ExpectRecorded(const std::string& name, const std::string& actual)
{
    if (!Recording() && ExpDigest() != kRecordedExpDigest)
        GTEST_SKIP() << "this C library's exp differs from the one the results were recorded with";
    if (Recording()) {
        WriteWholeFile(FixturePath(name), actual);
        return;
    }
    const std::string recorded = ReadWholeFile(FixturePath(name));
    ASSERT_FALSE(recorded.empty()) << "missing fixture " << name;
    if (recorded == actual)
        return;
    std::size_t at = 0;
    while (at < recorded.size() && at < actual.size() && recorded[at] == actual[at])
        ++at;
    const std::size_t from = at < 200 ? 0 : at - 200;
    ADD_FAILURE() << name << " differs from byte " << at << "\nrecorded: ..." << recorded.substr(from, 400)
                  << "\nactual:   ..." << actual.substr(from, 400);
}

// A whole run: its text report, and a summary of the return code, the final
// modulus, the sweeps of the last seam solution and the error report.
void ExpectRecordedRun(const std::string& name, void (*change)(LaminatedModel2D&))
{
    const PanelRun run = RunTypicalPanel(change, true);
    const std::string summary = "code " + std::to_string(run.code) + "\nfinalGobModulus " + Exact(run.finalGobModulus) +
                                "\nlastSeamSweeps " + std::to_string(run.lastSeamSweeps) + "\nerror report:\n" +
                                run.errors;
    ExpectRecorded(name + ".summary", summary);
    ExpectRecorded(name + ".out", run.text);
}

TEST(RecordedResults, TypicalPanel)
{
    ExpectRecordedRun("typical_panel", [](LaminatedModel2D&) {});
}

TEST(RecordedResults, GoalAboveTheFirstHighEndWithAPlasticCoalAndATallGob)
{
    ExpectRecordedRun("stiff_goal", [](LaminatedModel2D& m) {
        m.goalGobStress = 700;
        m.coalPlasticModulus = 20000;  // the yield zones harden past their peak
        m.gobHeightFactor = 1.5;
    });
}

TEST(RecordedResults, MetricPanel)
{
    ExpectRecordedRun("metric_panel", [](LaminatedModel2D& m) {
        m.unitCode = 2;
        m.rockModulus = 20e9;
        m.laminationThickness = 15;
        m.stressGradient = 25000;
        m.seamDepth = 300;
        m.seamThickness = 2;
        m.overburdenStress = 7.5e6;
        m.coalStrength = 6e6;
        m.coalModulus = 2e9;
        m.gobWidth = 240;
        m.goalGobStress = 2.5e6;
        m.gobInitialModulus = 1e6;
        m.gobUpperLimitStress = 25e6;
    });
}

TEST(RecordedResults, SearchThatFailsAtItsIterationLimit)
{
    ExpectRecordedRun("search_limit", [](LaminatedModel2D& m) { m.maxSearchIterations = 2; });
}

// Seam solutions of short rows holding every element law, the open element
// and rows whose length is no multiple of any vector width: every closure
// and every stress is compared.
LaminatedMaterialTable EveryLaw()
{
    LaminatedMaterialTable table{};
    table[0] = {1, 300000, 0.33, 0, 0, 0};
    table[1] = {2, 2000, 0.004, 500, 0.012, 0};   // strain softening
    table[2] = {3, 1500, 0.005, 20000, 0.33, 0};  // elastic-plastic
    table[3] = {4, 300, 0.05, 8000, 1.5, 0};      // bi-linear gob
    table[4] = {5, 100, 60000, 4000, 1.2, 0.33};  // strain-hardening gob
    table[5] = {6, 5000, 0.33, 1.3, 0, 0};        // linear gob
    table[6] = {5, 3000, 3000, 4000, 1, 0.33};    // strain hardening with equal moduli
    table[7] = {5, 100, 100100, 4000, 1, 0.33};   // stiff strain-hardening gob
    return table;
}

std::string SolvedRow(const std::string& row, double seamThickness, int maxSweeps)
{
    const int n = static_cast<int>(row.size());
    CVector characters = MakeCharVector(1, n);
    IVector codes = MakeIntVector(1, n);
    DVector u = MakeRealVector(0, n + 1), sigma = MakeRealVector(1, n);
    for (int i = 1; i <= n; ++i)
        characters[i] = row[static_cast<std::size_t>(i - 1)];
    ConvertCharactersToCodes(characters, codes);
    const SeamSystem system{3e6,  178.88543819998318, seamThickness, 1100, 60, 1.65,
                            1e-6, 1 + 1e-6,           maxSweeps,     1,    1,  true};
    TempFolder folder;
    LaminatedReport report(folder.folder());
    SeamWorkspace workspace;
    const SeamSolutionResult result = SolveSeam(system, EveryLaw(), codes, u, sigma, report, workspace);
    report.close();
    std::string text =
        row + "\ncode " + std::to_string(result.code) + " sweeps " + std::to_string(result.sweeps) + "\n";
    for (int i = 0; i <= n + 1; ++i)
        text += "u[" + std::to_string(i) + "] " + Exact(u[i]) +
                (i >= 1 && i <= n ? " sigma " + Exact(sigma[i]) : std::string()) + "\n";
    return text + ReadWholeFile(folder.file("Vel3Vel2D.out")) + ReadWholeFile(folder.file("Vel3Vel2D.err"));
}

TEST(RecordedResults, SeamSolutionsOfEveryElementLaw)
{
    std::string all;
    // Coal of every kind beside gob of every kind, open elements at the edges.
    all += SolvedRow("AAAABBBCCCDDD1EEEEEEFFFGGG1CCBBAAAA", 84, 200000);
    all += SolvedRow("AAAAAAAACBCBCB1EEEEEEEEEEHHHHHHHHHHHHDDDDDDDDDD1FFFFFFFFFCCAAAAAAAA", 84, 200000);
    // A wide opening: roof and floor meet in its middle and keep touching
    // and parting (cut short: it does not settle).
    all += SolvedRow("AAAAAAAA" + std::string(160, '1') + "AAAAAAA", 40, 3000);
    // The same in a thin seam, where the stiff contact makes the sweeps run away.
    all += SolvedRow("AAAAAAAA" + std::string(45, '1') + "AAAAAAA", 2, 200000);
    // Stopped by the sweep limit part way.
    all += SolvedRow("AAABBB1HHHHHHHHHHH1CCCAAA", 84, 37);
    // A single element.
    all += SolvedRow("H", 84, 200000);
    ExpectRecorded("seam_rows.txt", all);
}

}  // namespace
}  // namespace quarvex
