#pragma once
// The kinds of coin a pipe can carry.
#include <cstdint>

namespace Game::Scripts::Play {

enum class CoinType : int32_t {
  Normal = 0,    // a coin of a level; two cuts drop it
  Superior = 1,  // many cuts; opens the double-knife offer when destroyed
  AdsCoin = 2,   // uncuttable until its advertisement was watched
};

// The superior coin's level: no value list, look list or shop stack has it.
inline constexpr int kSuperiorCoinLevel = 20;
// Normal levels 0 to 13, one per shop denomination.
inline constexpr int kCoinLevelCount = 14;

}  // namespace Game::Scripts::Play
