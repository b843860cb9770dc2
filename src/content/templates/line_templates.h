#pragma once
// The templates of the cutting line: a coin (two cut points, one look per
// level and the superior look), a pipe that makes such coins, a grid
// socket, and the "hit" spark of a cut.
#include "platform/core/scene.h"

namespace Content::Templates {

Platform::Template CoinTemplate();
Platform::Template PipeTemplate();
Platform::Template SocketTemplate();
Platform::Template HitEffectTemplate();

// Coin geometry, local to the coin.
inline constexpr float kCoinDiameter = 0.08f;
inline constexpr float kCoinThickness = 0.02f;

}  // namespace Content::Templates
