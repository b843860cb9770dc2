/*
 * Plays the flourish in one routine: a pass that shows the sprites, a pass that starts their
 * tweens, a wait, then the reset, which pairs sprites with home positions by index.
 */
#include "cutting/rope_ui_control.h"

#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"

namespace Game::Scripts::Play {

Platform::Routine RopeUIControl::SpriteRoutine() {
  for (auto& sprite : coinSpritesList) {
    if (sprite) sprite->SetActive(true);
    co_await Platform::NextFrame{};
  }
  for (auto& sprite : coinSpritesList) {
    if (sprite && endPoint) {
      Platform::Transform* t = sprite->transform();
      Platform::Tweens::Move(t, endPoint->transform()->position(), 0.4f);
      Platform::Tweens::Scale(t, t->localScale() * 0.8f, 0.4f);
    }
    co_await Platform::NextFrame{};
  }
  // Longer than the 0.4 s tweens, so the reset does not compete with a move still under way.
  co_await Platform::WaitForSeconds(3.0f);
  OnBackObject();
}

void RopeUIControl::OnBackObject() {
  for (size_t i = 0; i < coinSpritesList.size(); ++i) {
    Platform::GameObject* sprite = coinSpritesList[i].get();
    if (!sprite) continue;
    Platform::Transform* t = sprite->transform();
    // Undoes the routine's 0.8: a scale of 1 shrinks to 0.8, and 0.8 * 1.25 is 1 again.
    t->SetLocalScale(t->localScale() * 1.25f);
    if (i < coinPositions.size()) t->SetPosition(coinPositions[i]);
  }
  if (parent) parent->SetActive(false);
}

}  // namespace Game::Scripts::Play
