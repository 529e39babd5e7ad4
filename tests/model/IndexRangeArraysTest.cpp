/*
 * Exercises vectors, matrices and cubes whose indices run over a given inclusive range instead of
 * from 0. The Make functions end the program when a range can't be allocated, while tryCreate
 * reports the same by an empty result.
 */
#include "core/model/IndexRangeArrays.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(IndexRangeArrays, MatrixStartsAsMaterialOneEverywhere)
{
    CharMatrix m = MakeCharMatrix(1, 3, 1, 4);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(m[r][c], 'A');
    m[2][3] = 'Q';
    EXPECT_EQ(m(2, 3), 'Q');
    // The strip counts from 0, so row 2 of a matrix whose rows start at 1 is element 1.
    EXPECT_EQ(m.strip(3)[1], 'Q') << "elements with the same second index are contiguous";
    ReleaseCharMatrix(m, 1, 3, 1, 4);
    EXPECT_FALSE(m.allocated());
}

TEST(IndexRangeArrays, CubeIsIndexedSeamColumnRow)
{
    CharCube cube = MakeCharCube(1, 2, 1, 100, 1, 100);
    EXPECT_EQ(cube[2][100][100], 'A');
    cube[2][5][7] = 'z';
    EXPECT_EQ(cube[2](5, 7), 'z');
    EXPECT_EQ(cube[1](5, 7), 'A');
    // The release is given the same bounds as the creation.
    ReleaseCharCube(cube, 1, 2, 1, 100, 1, 100);
    EXPECT_FALSE(cube.allocated());
}

TEST(IndexRangeArrays, VectorsHoldExactlyTheirRange)
{
    IVector v = MakeIntVector(1, 5);
    for (int i = 1; i <= 5; ++i)
        v[i] = i * 10;
    EXPECT_EQ(v[5], 50);
    EXPECT_FALSE(v.contains(0));
    EXPECT_FALSE(v.contains(6));
    EXPECT_THROW(v.at(0), std::out_of_range);
    EXPECT_THROW(v.at(6), std::out_of_range);
    ReleaseIntVector(v, 1, 5);

    // A range may start below 0, and 0 to 0 holds one element.
    DVector d = MakeRealVector(-2, 2);
    d[-2] = 1.5;
    EXPECT_EQ(d[-2], 1.5);
    CVector c = MakeCharVector(0, 0);
    c[0] = 'x';
    EXPECT_EQ(c[0], 'x');
}

TEST(IndexRangeArrays, ImpossibleSizesAreRefusedWithoutAllocating)
{
    // The range 1 to -5 is reversed; the matrix below would need 2^30 * 2^30 = 2^60 elements.
    EXPECT_FALSE(CharCube::tryCreate(1, 4, 1, -5, 1, 10).has_value());
    EXPECT_FALSE(CharMatrix::tryCreate(1, 1 << 30, 1, 1 << 30).has_value());
}

TEST(IndexRangeArraysDeathTest, AllocationFailureEndsTheProgramWithItsMessage)
{
    // The call runs in a child process, so its exit doesn't end the test run. The text is a
    // regular expression matched against stderr, hence the escaped brackets and dots.
    EXPECT_EXIT(MakeCharVector(5, 1), ::testing::ExitedWithCode(1),
                "allocation failure in cvector\\(\\)\n\\.\\.\\.now exiting to the system\\.\\.\\.");
    EXPECT_EXIT(MakeCharMatrix(1, 0, 1, -3), ::testing::ExitedWithCode(1), "allocation failure 1 in cmatrix\\(\\)");
    EXPECT_EXIT(MakeCharCube(1, 2, 1, 5, 3, 1), ::testing::ExitedWithCode(1), "allocation failure 2 in ccubix\\(\\)");
}

}  // namespace
}  // namespace quarvex
