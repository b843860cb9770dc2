/*
 * Hides the carrier's body until its storage reports the pile as loaded, and turns ray hits into
 * fading of the objects hit. The ray is cast after the frame's regular updates, and its enter and
 * exit events come back to the two handlers here.
 */
#include "idle/player/idle_player.h"

#include "idle/storages/player_storage.h"
#include "levels/panels/fader.h"
#include "platform/physics/collider.h"

namespace TovmarGame::IdleSystem {

void IdlePlayer::Awake() {
  if (character) character->SetActive(false);
  if (rayCaster) {
    // These listeners are not removed in OnDestroy, so each one checks its reference before
    // calling the player.
    Platform::Ref<IdlePlayer> self = this;
    rayCaster->onRayEnter.AddListener([self](Platform::Collider* c) {
      if (self) self->OnRayEnter(c);
    });
    rayCaster->onRayExit.AddListener([self](Platform::Collider* c) {
      if (self) self->OnRayExit(c);
    });
  }
  if (!storage) return;
  // Remembers which storage was subscribed to, since the public field may point elsewhere by the
  // time OnDestroy unsubscribes.
  _subscribed = storage;
  Platform::Ref<Platform::GameObject> body = character;
  storage->onOfflineStorageLoaded.Subscribe([body] {
    if (body) body->SetActive(true);
  }, this);
}

void IdlePlayer::OnDestroy() {
  if (_subscribed) _subscribed->onOfflineStorageLoaded.UnsubscribeAll(this);
}

void IdlePlayer::LateUpdate() {
  if (rayCaster) rayCaster->CastRay();
}

void IdlePlayer::OnRayEnter(Platform::Collider* collider) {
  if (!collider) return;
  if (auto* fader = collider->gameObject()->GetComponent<UI::Fader>()) fader->SetRendererAlpha0();
}

void IdlePlayer::OnRayExit(Platform::Collider* collider) {
  if (!collider) return;
  if (auto* fader = collider->gameObject()->GetComponent<UI::Fader>()) fader->SetRendererAlpha1();
}

}  // namespace TovmarGame::IdleSystem
