#pragma once
// Heap arrays addressed by an inclusive index range chosen by the caller:
// seam grids count columns and rows from 1, seams from 1, and the numerical
// routines of the 2-D model count from 1 as well.
//
// Each array owns its storage and keeps the offset of its first index, so no
// pointer ever points outside its block. The named create/release pairs are
// kept because callers release with the ranges they created with; a release
// with other ranges is a programming error caught by an assertion.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quarvex {

// Writes the message and "...now exiting to the system..." to the standard
// error stream and ends the program with status 1.
[[noreturn]] void ArrayFatalError(const char* message);

template <class T>
class RangeVector {
public:
    RangeVector() = default;
    // Uninitialised contents, like any fresh heap block.
    RangeVector(int lo, int hi, const char* failureMessage) : lo_(lo), hi_(hi)
    {
        const long long count = static_cast<long long>(hi) - lo + 1;
        if (count < 0)
            ArrayFatalError(failureMessage);
        if (count > 0) {
            data_.reset(new (std::nothrow) T[static_cast<std::size_t>(count)]);
            if (!data_)
                ArrayFatalError(failureMessage);
        }
    }

    T& operator[](int i)
    {
        assert(contains(i));
        return data_[static_cast<std::size_t>(i - lo_)];
    }
    const T& operator[](int i) const
    {
        assert(contains(i));
        return data_[static_cast<std::size_t>(i - lo_)];
    }
    T& at(int i)
    {
        if (!contains(i))
            throw std::out_of_range("index outside the vector's range");
        return (*this)[i];
    }

    bool contains(int i) const { return data_ && i >= lo_ && i <= hi_; }
    int lo() const { return lo_; }
    int hi() const { return hi_; }
    bool allocated() const { return static_cast<bool>(data_); }
    T* data() { return data_.get(); }
    void reset() { data_.reset(); }

private:
    int lo_ = 1;
    int hi_ = 0;
    std::unique_ptr<T[]> data_;
};

using CVector = RangeVector<char>;
using DVector = RangeVector<double>;
using IVector = RangeVector<int32_t>;

CVector MakeCharVector(int lo, int hi);
DVector MakeRealVector(int lo, int hi);
IVector MakeIntVector(int lo, int hi);
void ReleaseCharVector(CVector& v, int lo, int hi);
void ReleaseRealVector(DVector& v, int lo, int hi);
void ReleaseIntVector(IVector& v, int lo, int hi);

// A character matrix m[first][second] over rlo..rhi by clo..chi, every
// element 'A' when made. The storage keeps the elements with the same second
// index next to each other: for a code grid, indexed [column][row], one grid
// row (all columns of it) is one contiguous strip, which is what the files
// and the painting read.
class CharMatrix {
public:
    class Line {
    public:
        Line(char* strip, int stride, int clo, int chi, int first)
            : base_(strip), stride_(stride), clo_(clo), chi_(chi), first_(first)
        {
        }
        char& operator[](int second) const
        {
            assert(second >= clo_ && second <= chi_);
            return base_[static_cast<std::size_t>(second - clo_) * static_cast<std::size_t>(stride_) + first_];
        }

    private:
        char* base_;
        int stride_, clo_;
        [[maybe_unused]] int chi_;  // for the range assertion only
        int first_;
    };

    CharMatrix() = default;
    int rlo() const { return rlo_; }
    int rhi() const { return rhi_; }
    int clo() const { return clo_; }
    int chi() const { return chi_; }
    bool allocated() const { return static_cast<bool>(data_); }

    Line operator[](int first)
    {
        assert(first >= rlo_ && first <= rhi_);
        return Line(data_.get(), firstCount(), clo_, chi_, first - rlo_);
    }
    char& operator()(int first, int second)
    {
        assert(first >= rlo_ && first <= rhi_ && second >= clo_ && second <= chi_);
        return data_[index(first, second)];
    }
    char operator()(int first, int second) const
    {
        assert(first >= rlo_ && first <= rhi_ && second >= clo_ && second <= chi_);
        return data_[index(first, second)];
    }
    // Elements [rlo..rhi][second], contiguous.
    char* strip(int second)
    {
        assert(second >= clo_ && second <= chi_);
        return data_.get() + static_cast<std::size_t>(second - clo_) * static_cast<std::size_t>(firstCount());
    }
    const char* strip(int second) const
    {
        assert(second >= clo_ && second <= chi_);
        return data_.get() + static_cast<std::size_t>(second - clo_) * static_cast<std::size_t>(firstCount());
    }
    int firstCount() const { return rhi_ - rlo_ + 1; }
    int secondCount() const { return chi_ - clo_ + 1; }
    std::size_t size() const
    {
        return static_cast<std::size_t>(firstCount()) * static_cast<std::size_t>(secondCount());
    }
    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    void reset() { data_.reset(); }

    // Allocates and fills with 'A'; an empty optional when the memory is not there.
    static std::optional<CharMatrix> tryCreate(int rlo, int rhi, int clo, int chi);

private:
    std::size_t index(int first, int second) const
    {
        return static_cast<std::size_t>(second - clo_) * static_cast<std::size_t>(firstCount()) +
               static_cast<std::size_t>(first - rlo_);
    }
    int rlo_ = 1, rhi_ = 0, clo_ = 1, chi_ = 0;
    std::unique_ptr<char[]> data_;
};

// A cube of character matrices c[a][first][second]; the code cube of a step
// is indexed [seam][column][row].
class CharCube {
public:
    CharCube() = default;
    CharMatrix& operator[](int a)
    {
        assert(a >= alo_ && a <= ahi_);
        return planes_[static_cast<std::size_t>(a - alo_)];
    }
    const CharMatrix& operator[](int a) const
    {
        assert(a >= alo_ && a <= ahi_);
        return planes_[static_cast<std::size_t>(a - alo_)];
    }
    int alo() const { return alo_; }
    int ahi() const { return ahi_; }
    bool allocated() const { return !planes_.empty(); }
    void reset() { planes_.clear(); }

    static std::optional<CharCube> tryCreate(int alo, int ahi, int rlo, int rhi, int clo, int chi);

private:
    int alo_ = 1, ahi_ = 0;
    std::vector<CharMatrix> planes_;
};

CharMatrix MakeCharMatrix(int rlo, int rhi, int clo, int chi);
CharCube MakeCharCube(int alo, int ahi, int rlo, int rhi, int clo, int chi);
void ReleaseCharMatrix(CharMatrix& m, int rlo, int rhi, int clo, int chi);
void ReleaseCharCube(CharCube& c, int alo, int ahi, int rlo, int rhi, int clo, int chi);

}  // namespace quarvex
