/*
 * Looks sounds up by name and plays them as one-shots, provided the player's sound switch is on.
 * SceneChanger's events keep the flag that silences top sounds while the bottom scene is shown.
 * Pinched sounds go through CreatePinchSound, which raises the pitch and restarts a timer that
 * Update counts down.
 */
#include "services/sound_manager.h"

#include "platform/core/time.h"
#include "services/persist_manager.h"
#include "shop/scene_changer.h"

namespace TovmarGame::Managers {

void SoundManager::Start() {
  _isTopScene = true;
  Game::Scripts::Play::SceneChanger::OnGetBottomScene.Subscribe([this] { OnGetBottomScene(); }, this);
  Game::Scripts::Play::SceneChanger::OnGetTopScene.Subscribe([this] { OnGetTopScene(); }, this);
}

// The subscribed lambdas hold this object, so they must go before it does.
void SoundManager::OnDestroy() {
  Game::Scripts::Play::SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
  Game::Scripts::Play::SceneChanger::OnGetTopScene.UnsubscribeAll(this);
}

const SoundItem* SoundManager::Find(std::string_view soundName) const {
  for (const SoundItem& item : sounds) {
    if (item.name == soundName) return &item;
  }
  return nullptr;
}

void SoundManager::PlaySound(std::string_view soundName, float volume) {
  if (!PersistManager::Instance()->SoundsEnabled()) return;
  if (!_audioSource) return;
  _audioSource->SetVolume(volume);
  const SoundItem* item = Find(soundName);
  if (!item) return;
  if (!item->isTopSound || _isTopScene) _audioSource->PlayOneShot(item->source);
}

void SoundManager::PinchedSound(std::string_view soundName) {
  if (!PersistManager::Instance()->SoundsEnabled()) return;
  if (!_pinchAudioSource) return;
  const SoundItem* item = Find(soundName);
  if (!item) return;
  _pinchAudioSource->PlayOneShot(item->source);
  CreatePinchSound();
}

void SoundManager::CreatePinchSound() {
  if (!_pinchAudioSource) return;
  // The ceiling is tested before the step, so the pitch can end above it: 1.0, 1.2, 1.4, 1.6, and
  // there it stays.
  if (_pinchAudioSource->pitch() < kPinchPitchCeiling) {
    _pinchAudioSource->SetPitch(_pinchAudioSource->pitch() + kPinchPitchStep);
  }
  _pinchTimer = kPinchHoldSeconds;
}

void SoundManager::Update() {
  _pinchTimer -= Platform::Time::deltaTime();
  // The timer keeps falling below zero while idle; the pitch test limits the reset to once per
  // climb.
  if (_pinchTimer < 0 && _pinchAudioSource && _pinchAudioSource->pitch() != 1.0f) _pinchAudioSource->SetPitch(1.0f);
}

}  // namespace TovmarGame::Managers
