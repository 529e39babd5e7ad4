// The vector sweeps against the portable ones on short rows, where the
// lanes' ramps at both ends of the row, the boundary elements and the steps
// whose lanes hold different laws are most of the work: every closure, every
// stress and the sweep count must agree to the last bit.
#include "core/calc/LibraryExpReplica.h"
#include "core/calc/SeamSolution.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace quarvex {
namespace {

// Every law: the gob laws 4 and 5 with a compressible height of 1 and not 1.
LaminatedMaterialTable EveryKind()
{
    LaminatedMaterialTable table{};
    table[0] = {1, 300000, 0.33, 0, 0, 0};         // A linear coal
    table[1] = {2, 2000, 0.004, 500, 0.012, 0};    // B strain softening
    table[2] = {3, 1500, 0.005, 20000, 0.33, 0};   // C elastic-plastic
    table[3] = {4, 300, 0.05, 8000, 1.5, 0};       // D bi-linear gob, height factor 1.5
    table[4] = {5, 100, 60000, 4000, 1.2, 0.33};   // E strain-hardening gob, height factor 1.2
    table[5] = {6, 5000, 0.33, 1.3, 0, 0};         // F linear gob
    table[6] = {5, 3000, 3000, 4000, 1, 0.33};     // G strain hardening with equal moduli
    table[7] = {5, 100, 100100, 4000, 1, 0.33};    // H strain-hardening gob, height factor 1
    table[8] = {4, 300, 0.05, 8000, 1, 0};         // I bi-linear gob, height factor 1
    return table;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Solved {
    SeamSolutionResult result;
    DVector u, sigma;
};

Solved Solve(const std::string& row, double omega, int westBoundary, int eastBoundary, bool portable, int lag)
{
    const int n = static_cast<int>(row.size());
    CVector characters = cvector(1, n);
    IVector codes = ivector(1, n);
    for (int i = 1; i <= n; ++i)
        characters[i] = row[static_cast<std::size_t>(i - 1)];
    ConvertCharactersToCodes(characters, codes);
    SeamSystem system{3e6, 178.88543819998318, 84, 1100, 60, omega, 1e-6, 1 + 1e-6, 1500, westBoundary,
                      eastBoundary, portable, lag};
    Solved solved{{}, dvector(0, n + 1), dvector(1, n)};
    LaminatedReport silent;
    solved.result = SolveSeam(system, EveryKind(), codes, solved.u, solved.sigma, silent);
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

TEST(VectorSweeps, AgreeWithThePortableSweepsToTheLastBit)
{
    if (!LibraryExpReplicaUsable())
        GTEST_SKIP() << "this processor runs the portable sweeps only";
    std::vector<std::string> rows;
    for (int n = 1; n <= 13; ++n)
        rows.push_back(Row(n));
    rows.push_back(LongRow());
    ASSERT_EQ(rows.back().size(), 400u);
    const int boundaries[][2] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
    for (const std::string& row : rows)
        for (const auto& boundary : boundaries)
            for (const double omega : {1.0, 1.65, 1.93})
                for (const int lag : {0, 2, 3, 9}) {
                    SCOPED_TRACE(row + " west " + std::to_string(boundary[0]) + " east " +
                                 std::to_string(boundary[1]) + " omega " + std::to_string(omega) + " lag " +
                                 std::to_string(lag));
                    const Solved portable = Solve(row, omega, boundary[0], boundary[1], true, lag);
                    const Solved vector = Solve(row, omega, boundary[0], boundary[1], false, lag);
                    ASSERT_EQ(vector.result.code, portable.result.code);
                    ASSERT_EQ(vector.result.sweeps, portable.result.sweeps);
                    const int n = static_cast<int>(row.size());
                    for (int i = 0; i <= n + 1; ++i)
                        ASSERT_TRUE(SameBits(vector.u[i], portable.u[i]))
                            << "u[" << i << "] " << vector.u[i] << " " << portable.u[i];
                    for (int i = 1; i <= n; ++i)
                        ASSERT_TRUE(SameBits(vector.sigma[i], portable.sigma[i]))
                            << "sigma[" << i << "] " << vector.sigma[i] << " " << portable.sigma[i];
                }
}

}  // namespace
}  // namespace quarvex
