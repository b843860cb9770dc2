/*
 * Moves a coin that has left the area to its nearest edge. CoinWrapper calls this in each late
 * update once the coin is down; without settings it does nothing.
 */
#include "cutting/coin_movement.h"

#include <algorithm>

#include "levels/game_settings.h"
#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void CoinMovement::ClampPoses() {
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  if (!settings) return;
  Platform::Vector3 p = transform()->position();
  // std::clamp wants lo <= hi; a swapped area in the asset still clamps.
  auto clampTo = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
  _xPos = clampTo(p.x, settings->clampPoses.x, settings->clampPosesMax.x);
  _zPos = clampTo(p.z, settings->clampPoses.z, settings->clampPosesMax.z);
  // A coin inside the area returns here, so its transform is written only when x or z really
  // changed.
  if (_xPos == p.x && _zPos == p.z) return;
  p.x = _xPos;
  p.z = _zPos;
  transform()->SetPosition(p);
}

}  // namespace Game::Scripts::Play
