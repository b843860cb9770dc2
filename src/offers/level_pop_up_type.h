/*
 * Numbers the three kinds from 0, so that a kind's value can index an array with one place per
 * kind, and gives each a printable name.
 */
#pragma once
// The three timed surprises of the cutting line.
#include <string_view>

namespace Game::Scripts::Play {

enum class LevelPopUpType : int { Superior = 0, RandomSpawner = 1, Column = 2 };

// Must grow with the enum: LevelPopUpManager sizes its _waiting array by it.
inline constexpr int kLevelPopUpTypeCount = 3;

inline constexpr std::string_view LevelPopUpTypeName(LevelPopUpType type) {
  switch (type) {
    case LevelPopUpType::Superior: return "Superior";
    case LevelPopUpType::RandomSpawner: return "RandomSpawner";
    case LevelPopUpType::Column: return "Column";
  }
  return "Unknown";
}

}  // namespace Game::Scripts::Play
