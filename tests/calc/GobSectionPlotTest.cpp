/*
 * Checks the two plots drawn from a solved 2-D section, vertical stress and seam closure across
 * the row. A small hand-made section goes through four unit systems to fix the axes, the note, the
 * point positions and the region markers, with numbers that can be worked out by hand. A real
 * model run then shows that the stored section is the solution whose gob carries the goal stress.
 * That test also checks that a later failed run empties the section.
 */
#include "core/calc/GobModulusRun.h"
#include "core/calc/GobSectionPlot.h"
#include "core/calc/LaminatedModel2D.h"
#include "tests/calc/TypicalPanel.h"
#include "support/PlotMarkers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvex {
namespace {

using testing::FindMarker;

// Twelve 24-unit elements: barrier, a two-element yield zone, the open
// element at each panel edge and two gob elements between them.
LaminatedSection SmallSection()
{
    // Gob elements are numbered from 1 and include the open element at each end, so 5 to 8 covers
    // the characters 1LL1. Those two open elements carry no stress, and both lists mirror about
    // the middle of the 288-unit row.
    LaminatedSection s;
    s.layout.elementWidth = 24;
    s.layout.firstGobElement = 5;
    s.layout.lastGobElement = 8;
    s.rowCharacters = "AAJK1LL1KJAA";
    s.closure = {1, 2, 3, 4, 10, 20, 20, 10, 4, 3, 2, 1};
    s.stress = {1200, 1300, 1500, 900, 0, 300, 300, 0, 900, 1500, 1300, 1200};
    s.overburdenStress = 1100;
    return s;
}

TEST(GobSectionPlot, ElementsAtTheirCentresInThePagesUnitsWithTheRegionsMarked)
{
    struct Case {
        int unitSystem;
        double length;  // page units per internal unit
        double stress;
        const char* xAxis;
        const char* stressAxis;
        const char* closureAxis;
    };
    // Internal values are inches and psi for systems 0 and 1, metres and pascals for 2 and 3. Only
    // feet (1/12) and megapascals (1e-6) therefore need a factor other than one.
    const Case cases[] = {
        {0, 1, 1, "Distance Across the Section (in)", "Vertical Stress (psi)", "Seam Closure (in)"},
        {1, 1.0 / 12, 1, "Distance Across the Section (ft)", "Vertical Stress (psi)", "Seam Closure (ft)"},
        {2, 1, 1, "Distance Across the Section (m)", "Vertical Stress (Pa)", "Seam Closure (m)"},
        {3, 1, 1e-6, "Distance Across the Section (m)", "Vertical Stress (MPa)", "Seam Closure (m)"},
    };
    const LaminatedSection s = SmallSection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSystem);
        // The goal stress and the modulus are passed in page units, while the section stays in
        // internal units and is converted by the plot. Scaling the section here too would convert
        // it twice.
        const Plot stress = GobSectionStressPlot(s, c.unitSystem, 330 * c.stress, 36319 * c.stress);
        const Plot closure = GobSectionClosurePlot(s, c.unitSystem, 36319 * c.stress);
        // Both name the modulus of the run they are drawn from, in the unit
        // of the stress axis.
        const std::string axis = c.stressAxis;
        // Cuts out the text between the brackets, so "Vertical Stress (psi)" gives "psi".
        const std::string unit = axis.substr(axis.find('(') + 1, axis.find(')') - axis.find('(') - 1);
        const std::string note =
            "Drawn from the 2-D run with final gob modulus Ef = " + PlotNumber(36319 * c.stress) + " " + unit;
        EXPECT_EQ(stress.note, note);
        EXPECT_EQ(closure.note, note);
        EXPECT_EQ(stress.xAxis, c.xAxis);
        EXPECT_EQ(closure.xAxis, c.xAxis);
        EXPECT_EQ(stress.yAxis, c.stressAxis);
        EXPECT_EQ(closure.yAxis, c.closureAxis);
        ASSERT_EQ(stress.series.size(), 1u);
        ASSERT_EQ(closure.series.size(), 1u);
        ASSERT_EQ(stress.series[0].points.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            // The first centre lies half an element in, at 12 units or 1 ft on the feet page; the
            // last is at 276 units or 23 ft.
            const double x = (24.0 * i + 12) * c.length;
            EXPECT_DOUBLE_EQ(stress.series[0].points[i].x, x);
            EXPECT_DOUBLE_EQ(closure.series[0].points[i].x, x);
            EXPECT_DOUBLE_EQ(stress.series[0].points[i].y, s.stress[i] * c.stress);
            EXPECT_DOUBLE_EQ(closure.series[0].points[i].y, s.closure[i] * c.length);
        }
        // West to east: yield zone from 2 elements, panel edges at 4 and 8,
        // yield zone to 10.
        for (const Plot* plot : {&stress, &closure}) {
            // Index 1 asks for the second marker of that name. Its presence means the first exists
            // too, so both can be read below.
            ASSERT_NE(FindMarker(*plot, "Yield Zone Edge", 1), nullptr);
            // The edges are whole elements from the west end: 2 × 24 = 48 units, or 4 ft on the
            // feet page, then 8, 16 and 20 ft.
            EXPECT_DOUBLE_EQ(FindMarker(*plot, "Yield Zone Edge")->x, 48 * c.length);
            EXPECT_DOUBLE_EQ(FindMarker(*plot, "Panel Edge")->x, 96 * c.length);
            EXPECT_DOUBLE_EQ(FindMarker(*plot, "Panel Edge", 1)->x, 192 * c.length);
            EXPECT_DOUBLE_EQ(FindMarker(*plot, "Yield Zone Edge", 1)->x, 240 * c.length);
        }
        ASSERT_NE(FindMarker(stress, "Goal Stress"), nullptr);
        EXPECT_DOUBLE_EQ(FindMarker(stress, "Goal Stress")->y, 330 * c.stress);
        EXPECT_DOUBLE_EQ(FindMarker(stress, "Overburden Stress")->y, 1100 * c.stress);
        EXPECT_EQ(FindMarker(closure, "Goal Stress"), nullptr) << "a stress has no place on the closure axis";
    }
}

TEST(GobSectionPlot, TheRunKeepsTheSolutionOnWhichItsGobCarriesTheGoal)
{
    // The prompt must outlive the model, which is built on it, so it is declared first.
    ScriptedPrompt prompt;
    LaminatedModel2D model(prompt);
    testing::SetTypicalPanel(model, "");
    model.reportFlag = false;
    ASSERT_GE(model.calculateGobModulus(), 0);
    // A reference to the model's own section, so a second run changes what it shows; the checks
    // that use it come before the failing run below.
    const LaminatedSection& s = model.section;
    ASSERT_EQ(s.stress.size(), std::size_t(kLaminatedElements));
    ASSERT_EQ(s.closure.size(), std::size_t(kLaminatedElements));
    EXPECT_EQ(s.rowCharacters, model.rowCharacters);

    const Plot stress = GobSectionStressPlot(s, 1, 330, model.finalGobModulus);
    const Plot closure = GobSectionClosurePlot(s, 1, model.finalGobModulus);
    // The gob's elements carry the goal stress on average, and the mined
    // ground closes most at the middle of the panel.
    double sum = 0;
    // Gob elements count from 1 and plot points from 0. The open elements at both ends are part of
    // the sum, just as they are part of the gobElements it is divided by.
    for (int i = s.layout.firstGobElement; i <= s.layout.lastGobElement; ++i)
        sum += stress.series[0].points[static_cast<std::size_t>(i - 1)].y;
    EXPECT_NEAR(sum / s.layout.gobElements, 330, 0.01);
    const auto& points = closure.series[0].points;
    // Of equal closures the first is returned, so with an even number of gob elements the point
    // found can lie half an element west of the middle. The two elements allowed below, in feet,
    // cover that.
    const auto deepest =
        std::max_element(points.begin(), points.end(), [](PlotPoint a, PlotPoint b) { return a.y < b.y; });
    const double middle = 0.5 * (FindMarker(closure, "Panel Edge")->x + FindMarker(closure, "Panel Edge", 1)->x);
    EXPECT_NEAR(deepest->x, middle, 2 * s.layout.elementWidth / 12);
    EXPECT_LT(deepest->y, 7) << "closure in feet, less than the 7 ft seam";
    // The yield zones hold the model's ten elements on each side.
    EXPECT_NEAR(FindMarker(closure, "Panel Edge")->x - FindMarker(closure, "Yield Zone Edge")->x,
                kLaminatedYieldZones * s.layout.elementWidth / 12, 1e-9);

    // A failed run leaves no section behind.
    model.rockModulus = 0;
    // The model already holds a good section from the first run; if it stayed, a plot could show a
    // solution that does not belong to the failed inputs.
    EXPECT_LT(model.calculateGobModulus(), 0);
    EXPECT_TRUE(model.section.stress.empty());
}

}  // namespace
}  // namespace quarvex
