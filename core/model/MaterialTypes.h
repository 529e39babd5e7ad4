#pragma once

namespace quarvex {

// Material types 1-3 are the coal models (elastic, elastic-plastic, strain
// softening), 4-6 the gob models.
inline constexpr bool IsCoalType(int type) { return type >= 1 && type <= 3; }
inline constexpr bool IsGobType(int type) { return type >= 4 && type <= 6; }

// Types 1 and 6 are linear elastic: their slot k1 holds Poisson's ratio while
// the program runs and the shear modulus in the input file.
inline constexpr bool IsLinearElasticType(int type) { return type == 1 || type == 6; }

// The shear modulus of a linear elastic material.
inline constexpr double ShearModulusOf(double modulus, double poissonsRatio)
{
    return modulus / (2 * (1 + poissonsRatio));
}

}  // namespace quarvex
