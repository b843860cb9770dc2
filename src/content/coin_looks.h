#pragma once
// What each coin level is worth and how it looks: a disc colour and its
// shop denomination on the face, one per level 0 to 13, plus the superior
// coin's look.
#include <array>
#include <string_view>

#include "platform/core/math.h"

namespace Content::CoinLooks {

struct CoinLook {
  std::string_view label;  // the denomination on the face
  Platform::Color face;
  Platform::Color text;
  Platform::Color glow;  // emission; black for none
};

inline constexpr int kLevelCount = 14;

// Money one landed coin of each level pays. Three coins of a level merge
// into one of the next, and a pipe supplies one coin per knife stroke
// whatever its level, so a merge turns three pipes' income into one pipe's:
// each level pays about four times the one below (always more than three
// times, so every merge raises income while freeing two slots for new
// coins). Round numbers make the climb easy to read on the money label.
inline constexpr std::array<float, kLevelCount> kValueList = {
    1.0f,      4.0f,       15.0f,       60.0f,       240.0f,       1000.0f,       4000.0f,
    16000.0f,  65000.0f,   260000.0f,   1050000.0f,  4200000.0f,   17000000.0f,   70000000.0f,
};

const CoinLook& LevelLook(int level);  // clamped to 0..13
const CoinLook& SuperiorLook();

}  // namespace Content::CoinLooks
