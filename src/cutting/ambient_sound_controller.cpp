/*
 * Silences the source first, then lets the two scene events resume and pause it. Both
 * subscriptions carry this object as their key, so OnDestroy can drop them before the captured
 * pointer goes stale.
 */
#include "cutting/ambient_sound_controller.h"

#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

void AmbientSoundController::Start() {
  if (audioSource) audioSource->Pause();
  SceneChanger::OnGetBottomScene.Subscribe([this] { OnGetBottomScene(); }, this);
  SceneChanger::OnGetTopScene.Subscribe([this] { OnGetTopScene(); }, this);
}

void AmbientSoundController::OnDestroy() {
  SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
  SceneChanger::OnGetTopScene.UnsubscribeAll(this);
}

void AmbientSoundController::OnGetBottomScene() {
  if (audioSource) audioSource->Play();
}

void AmbientSoundController::OnGetTopScene() {
  if (audioSource) audioSource->Pause();
}

}  // namespace Game::Scripts::Play
