#pragma once
// The row of shop stacks, which a swipe can slide sideways within
// clampArea (local x). Each visit to the shop starts with the row at the
// upper end of its range.
//
// Owns: nothing but its settings. Moves: its own local x. Listens to:
// SceneChanger::OnGetBottomScene from its start until it is destroyed.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Game::Scripts::Play {

class CurrencyButtonController : public Platform::Component {
 public:
  float relativeSwipeSensibility = 0.01f;
  bool ignoreTranslate = false;
  Platform::Vector2 clampArea{0, 0};  // lowest (x) and highest (y) local x

  // A swipe delta; only its x counts.
  void TranslatePosition(Platform::Vector2 magnitude);
  void OnSceneChange();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Game::Scripts::Play
