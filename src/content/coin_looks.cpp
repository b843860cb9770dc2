#include "content/coin_looks.h"

#include <algorithm>

namespace Content::CoinLooks {

namespace {

using Platform::Color;

constexpr Color kDark{0.08f, 0.07f, 0.06f};
constexpr Color kLight{0.98f, 0.97f, 0.92f};

// The lit disc turns its face away from the light a little: a faint glow of
// its own colour keeps the coin as bright as its shop icon.
constexpr CoinLook Lit(std::string_view label, Color face, Color text) {
  return {label, face, text, {face.r * 0.25f, face.g * 0.25f, face.b * 0.25f}};
}

// Each level's face is the shop denomination it turns into (the stack of
// "TenThousandDollar" pays 5,000 a unit, so its coin says "$5K"). Colours
// walk round the wheel and alternate dark and light faces, so two
// neighbouring levels never share a hue nor a brightness: 20 cents is a
// dark pewter beside the bright gold dollar, not a second gold.
constexpr std::array<CoinLook, kLevelCount> kLooks = {{
    Lit("1\xC2\xA2", {0.78f, 0.42f, 0.20f}, kLight),
    Lit("5\xC2\xA2", {0.84f, 0.86f, 0.90f}, kDark),
    Lit("20\xC2\xA2", {0.34f, 0.40f, 0.52f}, kLight),
    {"$1", {1.00f, 0.82f, 0.20f}, kDark, {0.10f, 0.08f, 0.0f}},
    Lit("$5", {0.14f, 0.56f, 0.28f}, kLight),
    Lit("$20", {0.68f, 0.92f, 0.34f}, kDark),
    Lit("$100", {0.06f, 0.48f, 0.56f}, kLight),
    Lit("$500", {0.50f, 0.78f, 1.00f}, kDark),
    Lit("$2K", {0.22f, 0.24f, 0.78f}, kLight),
    Lit("$5K", {0.80f, 0.66f, 1.00f}, kDark),
    Lit("$50K", {0.60f, 0.14f, 0.60f}, kLight),
    Lit("$200K", {1.00f, 0.62f, 0.74f}, kDark),
    {"$1M", {0.92f, 0.22f, 0.22f}, kLight, {0.15f, 0.02f, 0.02f}},
    {"$5M", {0.12f, 0.10f, 0.09f}, {1.00f, 0.82f, 0.25f}, {0.25f, 0.18f, 0.02f}},
}};

constexpr CoinLook kSuperior{"", {0.93f, 0.93f, 1.00f}, {0.30f, 0.10f, 0.55f}, {0.35f, 0.15f, 0.60f}};

}  // namespace

const CoinLook& LevelLook(int level) { return kLooks[static_cast<size_t>(std::clamp(level, 0, kLevelCount - 1))]; }

const CoinLook& SuperiorLook() { return kSuperior; }

}  // namespace Content::CoinLooks
