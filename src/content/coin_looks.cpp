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

// Metals for the cents, then a walk round the colour wheel for the notes,
// and black-and-gold for the top coin, so neighbouring levels never look alike.
constexpr std::array<CoinLook, kLevelCount> kLooks = {{
    Lit("1\xC2\xA2", {0.84f, 0.50f, 0.26f}, kLight),
    Lit("5\xC2\xA2", {0.74f, 0.76f, 0.80f}, kDark),
    Lit("20\xC2\xA2", {0.86f, 0.70f, 0.34f}, kDark),
    {"$1", {1.00f, 0.82f, 0.22f}, kDark, {0.10f, 0.08f, 0.0f}},
    Lit("$5", {0.56f, 0.84f, 0.30f}, kDark),
    Lit("$20", {0.18f, 0.66f, 0.38f}, kLight),
    Lit("$100", {0.20f, 0.74f, 0.76f}, kDark),
    Lit("$500", {0.30f, 0.58f, 0.96f}, kLight),
    Lit("$2K", {0.24f, 0.32f, 0.88f}, kLight),
    Lit("$10K", {0.56f, 0.34f, 0.90f}, kLight),
    Lit("$50K", {0.86f, 0.30f, 0.80f}, kLight),
    Lit("$200K", {0.96f, 0.36f, 0.50f}, kLight),
    {"$1M", {0.88f, 0.18f, 0.18f}, kLight, {0.15f, 0.02f, 0.02f}},
    {"$5M", {0.12f, 0.10f, 0.09f}, {1.00f, 0.82f, 0.25f}, {0.25f, 0.18f, 0.02f}},
}};

constexpr CoinLook kSuperior{"", {0.93f, 0.93f, 1.00f}, {0.30f, 0.10f, 0.55f}, {0.35f, 0.15f, 0.60f}};

}  // namespace

const CoinLook& LevelLook(int level) { return kLooks[static_cast<size_t>(std::clamp(level, 0, kLevelCount - 1))]; }

const CoinLook& SuperiorLook() { return kSuperior; }

}  // namespace Content::CoinLooks
