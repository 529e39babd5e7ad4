/*
 * Makes and releases vectors, matrices and cubes whose indices run over an inclusive range picked
 * by the caller. The Make functions end the program through ArrayFatalError when a range is
 * negative in length or memory runs out, while the tryCreate functions return an empty optional
 * and leave the choice to their caller. A cube is built plane by plane from matrices and released
 * the same way. The release functions compare the given range with the stored one by assertion,
 * then free the storage.
 */
#include "core/model/IndexRangeArrays.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quarvex {

void ArrayFatalError(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::fprintf(stderr, "...now exiting to the system...\n");
    std::exit(1);
}

CVector MakeCharVector(int lo, int hi) { return CVector(lo, hi, "allocation failure in cvector()"); }
DVector MakeRealVector(int lo, int hi) { return DVector(lo, hi, "allocation failure in dvector()"); }
IVector MakeIntVector(int lo, int hi) { return IVector(lo, hi, "allocation failure in ivector()"); }

template <class T>
static void ReleaseVector(RangeVector<T>& v, [[maybe_unused]] int lo, [[maybe_unused]] int hi)
{
    // An array without storage skips the range comparison, so releasing twice, or releasing an
    // empty vector, passes.
    assert(!v.allocated() || (v.lo() == lo && v.hi() == hi));
    v.reset();
}

void ReleaseCharVector(CVector& v, int lo, int hi) { ReleaseVector(v, lo, hi); }
void ReleaseRealVector(DVector& v, int lo, int hi) { ReleaseVector(v, lo, hi); }
void ReleaseIntVector(IVector& v, int lo, int hi) { ReleaseVector(v, lo, hi); }

std::optional<CharMatrix> CharMatrix::tryCreate(int rlo, int rhi, int clo, int chi)
{
    // Widened before subtracting so that extreme bounds cannot overflow int. The range 1..0 gives
    // 0 and is accepted as empty; 1..-1 gives -1 and is refused.
    const long long first = static_cast<long long>(rhi) - rlo + 1;
    const long long second = static_cast<long long>(chi) - clo + 1;
    if (first < 0 || second < 0)
        return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(first) * static_cast<std::size_t>(second);
    CharMatrix m;
    m.rlo_ = rlo;
    m.rhi_ = rhi;
    m.clo_ = clo;
    m.chi_ = chi;
    // At least one byte is requested, so an empty matrix still counts as allocated.
    m.data_.reset(new (std::nothrow) char[count > 0 ? count : 1]);
    if (!m.data_)
        return std::nullopt;
    std::memset(m.data_.get(), 'A', count);
    return m;
}

std::optional<CharCube> CharCube::tryCreate(int alo, int ahi, int rlo, int rhi, int clo, int chi)
{
    const long long planes = static_cast<long long>(ahi) - alo + 1;
    if (planes < 0)
        return std::nullopt;
    CharCube cube;
    cube.alo_ = alo;
    cube.ahi_ = ahi;
    try {
        // Reserving here keeps the later push_back calls from reallocating, so running out of
        // memory for the plane table can only show up inside this try.
        cube.planes_.reserve(static_cast<std::size_t>(planes));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (int a = alo; a <= ahi; ++a) {
        auto plane = CharMatrix::tryCreate(rlo, rhi, clo, chi);
        // Returning here destroys the cube, which frees the planes already made.
        if (!plane)
            return std::nullopt;
        cube.planes_.push_back(std::move(*plane));
    }
    return cube;
}

CharMatrix MakeCharMatrix(int rlo, int rhi, int clo, int chi)
{
    auto m = CharMatrix::tryCreate(rlo, rhi, clo, chi);
    if (!m)
        ArrayFatalError("allocation failure 1 in cmatrix()");
    return std::move(*m);
}

CharCube MakeCharCube(int alo, int ahi, int rlo, int rhi, int clo, int chi)
{
    // Tested ahead of tryCreate, whose empty result does not tell a negative plane range from
    // failed memory; every other failure gets message 2.
    if (static_cast<long long>(ahi) - alo + 1 < 0)
        ArrayFatalError("allocation failure 1 in ccubix()");
    auto cube = CharCube::tryCreate(alo, ahi, rlo, rhi, clo, chi);
    if (!cube)
        ArrayFatalError("allocation failure 2 in ccubix()");
    return std::move(*cube);
}

void ReleaseCharMatrix(CharMatrix& m, [[maybe_unused]] int rlo, [[maybe_unused]] int rhi, [[maybe_unused]] int clo,
                       [[maybe_unused]] int chi)
{
    assert(!m.allocated() || (m.rlo() == rlo && m.rhi() == rhi && m.clo() == clo && m.chi() == chi));
    m.reset();
}

void ReleaseCharCube(CharCube& c, [[maybe_unused]] int alo, [[maybe_unused]] int ahi, int rlo, int rhi, int clo,
                     int chi)
{
    assert(!c.allocated() || (c.alo() == alo && c.ahi() == ahi));
    if (c.allocated()) {
        // Each plane is checked against the row and column ranges as it is freed, last plane
        // first; reset then drops the emptied planes.
        for (int a = c.ahi(); a >= c.alo(); --a)
            ReleaseCharMatrix(c[a], rlo, rhi, clo, chi);
    }
    c.reset();
}

}  // namespace quarvex
