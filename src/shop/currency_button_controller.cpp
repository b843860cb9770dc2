/*
 * Slides the row sideways by swipe deltas, held within its range, and puts it back at one end
 * whenever the scene changer raises its event. The subscription is keyed by this, so OnDestroy can
 * drop the lambda before its captured pointer goes stale.
 */
#include "shop/currency_button_controller.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

void CurrencyButtonController::Start() {
  SceneChanger::OnGetBottomScene.Subscribe([this] { OnSceneChange(); }, this);
}

void CurrencyButtonController::OnDestroy() { SceneChanger::OnGetBottomScene.UnsubscribeAll(this); }

void CurrencyButtonController::TranslatePosition(Platform::Vector2 magnitude) {
  if (ignoreTranslate) return;
  Platform::Vector3 p = transform()->localPosition();
  // A range given the wrong way round still clamps, between its two ends.
  const float low = std::min(clampArea.x, clampArea.y);
  const float high = std::max(clampArea.x, clampArea.y);
  // At the default sensibility of 0.01, a swipe of 50 moves the row by 0.5.
  p.x = std::clamp(p.x + magnitude.x * relativeSwipeSensibility, low, high);
  transform()->SetLocalPosition(p);
}

void CurrencyButtonController::OnSceneChange() {
  Platform::Vector3 p = transform()->localPosition();
  p.x = clampArea.y;
  transform()->SetLocalPosition(p);
}

}  // namespace Game::Scripts::Play
