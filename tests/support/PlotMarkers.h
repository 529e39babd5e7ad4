#pragma once
// Finds a plot's markers by the name the legend shows: "Yield Zone = 30" is
// found as "Yield Zone". The tests of the plot builders and of the dialogs
// that draw them read markers this one way.

#include "core/calc/PlotSeries.h"

#include <stdexcept>
#include <string>

namespace quarvex::testing {

// The occurrence-th marker (from 0) whose name is prefix followed by " = ";
// nullptr when there is none.
inline const PlotMarker* FindMarker(const Plot& plot, const std::string& prefix, int occurrence = 0)
{
    for (const PlotMarker& marker : plot.markers)
        if (marker.name.rfind(prefix + " = ", 0) == 0 && occurrence-- == 0)
            return &marker;
    return nullptr;
}

// The same marker; a missing one fails the test (gtest reports the
// exception with the name).
inline const PlotMarker& MarkerNamed(const Plot& plot, const std::string& prefix, int occurrence = 0)
{
    if (const PlotMarker* marker = FindMarker(plot, prefix, occurrence))
        return *marker;
    throw std::runtime_error("no plot marker named " + prefix);
}

}  // namespace quarvex::testing
