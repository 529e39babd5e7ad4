#pragma once

namespace quarvex {

// Material types 1-3 are the coal models (elastic, elastic-plastic, strain
// softening), 4-6 the gob models.
inline constexpr bool IsCoalType(int type) { return type >= 1 && type <= 3; }
inline constexpr bool IsGobType(int type) { return type >= 4 && type <= 6; }

}  // namespace quarvex
