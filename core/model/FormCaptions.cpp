/*
 * Builds the form captions whose wording depends on the unit system. Each function passes a bare
 * caption and four complete texts to one helper, which picks by unit system and falls back to the
 * bare caption. The texts are whole strings rather than a caption plus a unit, because the spacing
 * inside the brackets differs from one to the next.
 */
#include "core/model/FormCaptions.h"

#include "core/model/UnitLabels.h"

namespace quarvex::caption {
namespace {

// The four texts follow the unit system's number: in/psi, ft/psi, m/Pa, m/MPa. An empty pick is
// taken to mean an unknown system, so none of the four may be left empty.
std::string CaptionWithUnit(int unitSystem, const char* bare, const std::array<const char*, 4>& texts)
{
    const std::string text = ByUnitSystem(unitSystem, texts);
    return text.empty() ? bare : text;
}

}  // namespace

// Goes without the bare fallback, so an unknown system yields an empty name that a caller has to
// expect.
std::string UnitSystemName(int unitSystem) { return ByUnitSystem(unitSystem, kUnitSystems); }

std::string ElementWidth(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Element Width",
                           {"Element Width ( in )", "Element Width (ft)", "Element Width (m)", "Element Width (m)"});
}

std::string SeamDepth(int unitSystem)
{
    return CaptionWithUnit(
        unitSystem, "Overburden Depth",
        {"Overburden Depth ( in )", "Overburden Depth (ft)", "Overburden Depth (m)", "Overburden Depth (m)"});
}

std::string SeamThickness(int unitSystem)
{
    return CaptionWithUnit(
        unitSystem, "Seam Thickness",
        {"Seam Thickness ( in )", "Seam Thickness (ft)", "Seam Thickness (m)", "Seam Thickness (m)"});
}

// Systems 0 and 1 both use psi and so share a text, while the two metric systems differ; for
// lengths it is the other way round.
std::string RockModulus(int unitSystem)
{
    return CaptionWithUnit(
        unitSystem, "Elastic Modulus",
        {"Elastic Modulus (psi)", "Elastic Modulus (psi)", "Elastic Modulus (Pa)", "Elastic Modulus (MPa)"});
}

std::string LaminationThickness(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Lamination (Layer ) Thickness",
                           {"Lamination (Layer ) Thickness ( in )", "Lamination (Layer ) Thickness (ft)",
                            "Lamination (Layer ) Thickness (m)", "Lamination (Layer ) Thickness (m)"});
}

// The gradient combines stress and length, so all four texts differ.
std::string VerticalStressGradient(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Vertical Stress Gradient",
                           {"Vertical Stress Gradient (psi/in )", "Vertical Stress Gradient (psi/ft)",
                            "Vertical Stress Gradient (Pa/m)", "Vertical Stress Gradient (MPa/m)"});
}

// The convergence level is a displacement and therefore carries a length unit.
std::string ConvergenceLevel(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Displacement Convergence Level",
                           {"Displacement Convergence Level ( in )", "Displacement Convergence Level (ft)",
                            "Displacement Convergence Level (m)", "Displacement Convergence Level (m)"});
}

// The axis is inserted as given, so "Y" yields "Number of Grid Points in Y Axis". It must not be
// null, since it is appended as a C string.
std::string OffSeamPoints(const char* axis) { return std::string("Number of Grid Points in ") + axis + " Axis"; }

std::string OffSeamBlockSize(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Grid Block Size in X and Y Axis",
                           {"Grid Block Size in X and Y Axis ( in )", "Grid Block Size in X and Y Axis (ft)",
                            "Grid Block Size in X and Y Axis (m)", "Grid Block Size in X and Y Axis (m)"});
}

// From here on feet and metres are also written with blanks inside the brackets, unlike the
// captions above.
std::string OffSeamZInterval(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Intervals in Z Axis",
                           {"Intervals in Z Axis ( in )", "Intervals in Z Axis ( ft )", "Intervals in Z Axis ( m )",
                            "Intervals in Z Axis ( m )"});
}

std::string OffSeamOriginX(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "X coordinate of Grid Origin",
                           {"X coordinate of Grid Origin ( in )", "X coordinate of Grid Origin ( ft )",
                            "X coordinate of Grid Origin ( m )", "X coordinate of Grid Origin ( m )"});
}

std::string OffSeamOriginY(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Y coordinate of Grid Origin",
                           {"Y coordinate of Grid Origin ( in )", "Y coordinate of Grid Origin ( ft )",
                            "Y coordinate of Grid Origin ( m )", "Y coordinate of Grid Origin ( m )"});
}

// System 2 and system 3 both measure depth in metres, hence the repeated last text; the array
// still needs all four entries.
std::string OffSeamOriginDepth(int unitSystem)
{
    return CaptionWithUnit(unitSystem, "Depth of Grid Origin",
                           {"Depth of Grid Origin ( in )", "Depth of Grid Origin ( ft )", "Depth of Grid Origin ( m )",
                            "Depth of Grid Origin ( m )"});
}

}  // namespace quarvex::caption
