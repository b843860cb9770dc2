#pragma once
// The game's colours, chosen once: a dark teal backdrop, mint accents and
// warm coin colours.
#include "platform/core/math.h"

namespace Content::Palette {

using Platform::Color;

inline constexpr Color kBackdrop{0.13f, 0.22f, 0.28f};
inline constexpr Color kFloor{0.20f, 0.30f, 0.36f};
inline constexpr Color kGridPanel{0.22f, 0.36f, 0.42f};
inline constexpr Color kPanelDark{0.06f, 0.09f, 0.12f, 0.85f};
inline constexpr Color kMint{0.36f, 0.90f, 0.70f};
inline constexpr Color kGold{1.00f, 0.80f, 0.25f};
inline constexpr Color kButtonGreen{0.24f, 0.70f, 0.36f};
inline constexpr Color kButtonBlue{0.22f, 0.50f, 0.90f};
inline constexpr Color kButtonOrange{0.95f, 0.55f, 0.18f};
inline constexpr Color kButtonPurple{0.60f, 0.36f, 0.90f};
inline constexpr Color kAdsYellow{1.00f, 0.84f, 0.20f};
inline constexpr Color kTextLight{0.97f, 0.97f, 0.95f};
inline constexpr Color kTextDim{0.70f, 0.76f, 0.80f};

}  // namespace Content::Palette
