#pragma once
// The captions of the model forms, each defined once: the forms label their
// groups, fields and choices with them, and the model report prints the
// same words beside the same values. A caption that carries a unit takes
// the model's unit system (0 in/psi, 1 ft/psi, 2 m/Pa, 3 m/MPa); for a unit
// system outside those it is the bare caption, without a unit.

#include <array>
#include <string>

namespace quarvex::caption {

// General Model Information.
inline constexpr const char* kProjectParametersTitle = "General  Model Information";
inline constexpr const char* kProjectTitle = "Project Title:";
inline constexpr const char* kGeneralParameters = "General Parameters";
inline constexpr const char* kSeamCount = "Number of Seams";
inline constexpr const char* kMaterialCount = "Number of In-Seam Materials";
inline constexpr const char* kStepCount = "Number of Steps";
inline constexpr const char* kOffSeamEnabled = "Define Off-Seam Plane";
inline constexpr const char* kFaultEnabled = "Define Fault Plane";
inline constexpr const char* kLmsEnabled = "Local Mine Stiffness Calculations";
inline constexpr const char* kCurrentUnits = "Current Units";
// The four unit systems as the form offers them, by unit system.
inline constexpr std::array<const char*, 4> kUnitSystems = {
    "Inches and pounds per sq.inch [in, psi]", "Feet and pounds per sq.inch [ft, psi]", "Meters and pascal [m, Pa]",
    "Meters and megapascals [m, MPa]"};
// The entry of kUnitSystems; empty for an unknown unit system.
std::string UnitSystemName(int unitSystem);

// Seam Geometry Boundary Conditions.
inline constexpr const char* kSeamGeometryTitle = "Seam Geometry Boundary Conditions";
inline constexpr const char* kSeamGeometry = "Seam Geometry";
inline constexpr const char* kGridColumns = "Number of Elements in X axis";
inline constexpr const char* kGridRows = "Number of Elements in Y axis";
inline constexpr const char* kGridPoints = "Total number of Grid Points";
inline constexpr const char* kSeamLocation = "Seam Location";
inline constexpr const char* kCurrentSeam = "Current Seam Number";
inline constexpr const char* kSeamOriginX = "X coordinate of Grid Origin";
inline constexpr const char* kSeamOriginY = "Y coordinate of Grid Origin";
inline constexpr const char* kSeamBoundaries = "Seam Boundary Conditions";
inline constexpr const char* kNorth = "North";
inline constexpr const char* kWest = "West";
inline constexpr const char* kEast = "East";
inline constexpr const char* kSouth = "South";
// A boundary's two choices, by its value (0 rigid, 1 symmetric).
inline constexpr std::array<const char*, 2> kBoundaryChoices = {"Rigid", "Symmetric"};
std::string ElementWidth(int unitSystem);
// How the form writes the element width and the seams' values (printf style).
inline constexpr const char* kSeamNumberFormat = "%18.12lg";
std::string SeamDepth(int unitSystem);
std::string SeamThickness(int unitSystem);

// OverBurden / Rock Mass Parameters.
inline constexpr const char* kRockMassTitle = "OverBurden / Rock Mass Parameters";
inline constexpr const char* kRockMass = "Overburden / RockMass Parameters";
inline constexpr const char* kPoissonsRatio = "Poisson's Ratio";
// The lamination wizard's kind, by its value (0 stress, 1 displacement).
inline constexpr std::array<const char*, 2> kLaminationWizardKinds = {"Stress", "Displacement"};
std::string RockModulus(int unitSystem);
std::string LaminationThickness(int unitSystem);
std::string VerticalStressGradient(int unitSystem);
// How the form writes the vertical stress gradient (printf style).
inline constexpr const char* kStressGradientFormat = "%12.6g";

// Program Control Parameters.
inline constexpr const char* kProgramControlsTitle = "Program Control Parameters";
inline constexpr const char* kControlOptions = "Control Options";
inline constexpr const char* kOverRelaxationFactor = "Over - Relaxation Factor";
inline constexpr const char* kMaxIterations = "Maximum Number of Iteration";
inline constexpr const char* kInitialStepNumber = "Initial Step Number";
inline constexpr const char* kSolutionOptions = "Solution Options";
// The solution options in the order the form lists them (the form indents
// each with three blanks).
inline constexpr const char* kFreeSurfaceEffects = "Include Free Surface Effects";
inline constexpr const char* kTopographyFile = "Input Topography from Topographic File";
inline constexpr const char* kSafetyFactors = "Calculate Safety Factors";
inline constexpr const char* kMultipleSeamSubsidence = "Calculate Multiple Seam Subsidence";
inline constexpr const char* kEnergyCalculations = "Include Energy Calculations";
inline constexpr const char* kRoofBeamBending = "Include Roof Beam Bending Stresses";
std::string ConvergenceLevel(int unitSystem);

// Off-Seam Plane Characteristics.
inline constexpr const char* kOffSeamPlaneTitle = "Off-Seam Plane Characteristics";
inline constexpr const char* kOffSeamGridType = "Off-Seam Grid Type";
inline constexpr const char* kOffSeamStress = "Stress";
inline constexpr const char* kOffSeamDisplacement = "Displacement";
inline constexpr const char* kOffSeamGridOrigin = "Off-Seam Grid Origin";
inline constexpr const char* kOffSeamGridGeometry = "Off-Seam Grid Geometry";
inline constexpr const char* kOffSeamPointsTotal = "Total Number of Grid Points";
// "Number of Grid Points in X Axis" for axis "X".
std::string OffSeamPoints(const char* axis);
std::string OffSeamBlockSize(int unitSystem);
std::string OffSeamZInterval(int unitSystem);
std::string OffSeamOriginX(int unitSystem);
std::string OffSeamOriginY(int unitSystem);
std::string OffSeamOriginDepth(int unitSystem);

// Fault Model.
inline constexpr const char* kFaultPlaneTitle = "Fault Model";
inline constexpr const char* kFaultStrike = "Fault Strike";
// The strike, by its value (0 parallel to X, 1 parallel to Y).
inline constexpr std::array<const char*, 2> kFaultStrikes = {"Parallel to X", "Parallel to Y"};
inline constexpr const char* kFaultLocation = "Fault Location - Grid Index";
inline constexpr const char* kFaultGridIndex = "Grid Index of the Fault";
inline constexpr const char* kFaultStart = "Grid Coordinate Start of Fault";
inline constexpr const char* kFaultEnd = "Grid Coordinate End of Fault";

// Local Mine Stiffness Calculations.
inline constexpr const char* kLocalMineStiffnessTitle = "Local Mine Stiffness Calculations";
inline constexpr const char* kPillarCount = "Number of Pillar:";
inline constexpr const char* kCurrentPillar = "Current Pillar Number:";
inline constexpr const char* kPillarCoordinates = "Coordinates of One Element in Current Pillar";
inline constexpr const char* kPillarX = "X Coordinate:";
inline constexpr const char* kPillarY = "Y Coordinate:";

}  // namespace quarvex::caption
