#pragma once
// The eleven colours in which materials are shown: material number n takes
// entry (n - 1) mod 11. The material editor, the wizard pages and the grid
// editor all draw from this one table.

#include <array>
#include <cstdint>

namespace quarvex {

struct Rgb {
    uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr std::array<Rgb, 11> kMaterialPalette = {{
    {255, 0, 0},
    {255, 102, 0},
    {255, 255, 0},
    {102, 255, 0},
    {0, 204, 0},
    {0, 255, 102},
    {0, 255, 255},
    {0, 51, 255},
    {153, 51, 153},
    {255, 0, 255},
    {204, 102, 102},
}};

inline constexpr Rgb MaterialColour(int materialNumber)
{
    return kMaterialPalette[static_cast<std::size_t>(((materialNumber - 1) % 11 + 11) % 11)];
}

}  // namespace quarvex
