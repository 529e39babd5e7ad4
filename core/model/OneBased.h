#pragma once
// The model numbers seams, sets, materials, gob records and pillars from 1,
// as the input file does; the arrays that hold them count from 0. One
// accessor does the shift, so no call site casts or subtracts on its own.

#include <cassert>
#include <cstddef>
#include <iterator>

namespace quarvex {

template <class Array>
decltype(auto) OneBased(Array& array, int number)
{
    assert(number >= 1 && static_cast<std::size_t>(number) <= std::size(array));
    return array[static_cast<std::size_t>(number - 1)];
}

}  // namespace quarvex
