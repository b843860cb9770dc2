#include "cutting/relative_follower.h"

#include <cmath>

#include "levels/game_settings.h"
#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void RelativeFollower::TranslatePosition(float x, float /*y*/) {
  if (ignoreTranslate) return;
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  if (!settings || !(std::fabs(x) > settings->relativeSwipeDeadZone)) return;
  Platform::Vector3 p = transform()->localPosition();
  // The engine's clamp: the low bound is tested first, so bounds set the
  // wrong way round give a defined answer (std::clamp's would not be).
  float moved = p.x + x * settings->relativeSwipeSensibility;
  if (moved < settings->playerTransformClamp.x)
    moved = settings->playerTransformClamp.x;
  else if (moved > settings->playerTransformClamp.y)
    moved = settings->playerTransformClamp.y;
  p.x = moved;
  transform()->SetLocalPosition(p);
}

}  // namespace Game::Scripts::Play
