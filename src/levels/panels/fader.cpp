/*
 * Gathers the mesh renderers below a root once at start, then moves the alpha of their materials
 * down when the follower camera enters the trigger and back to 1 when it leaves.
 */
#include "levels/panels/fader.h"

#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/text_mesh.h"

namespace TovmarGame::UI {

void Fader::Start() {
  Platform::GameObject* root = container ? container.get() : gameObject();
  std::vector<Platform::MeshRenderer*> found;
  root->GetComponentsInChildren<Platform::MeshRenderer>(found, true);
  _renderers.clear();
  for (Platform::MeshRenderer* renderer : found) {
    // Labels would turn unreadable; they keep their look.
    if (renderer->gameObject()->GetComponentInChildren<Platform::UI::TextMesh>(true)) continue;
    _renderers.emplace_back(renderer);
  }
}

bool Fader::IsFollowerCam(const Platform::Collider* other) {
  return other && other->gameObject()->CompareTag(kFollowerCamTag);
}

void Fader::OnTriggerEnter(Platform::Collider* other) {
  if (IsFollowerCam(other)) FadeTo(kPassedAlpha, kFadeSeconds);
}

void Fader::OnTriggerExit(Platform::Collider* other) {
  if (IsFollowerCam(other)) FadeTo(1.0f, kFadeSeconds);
}

void Fader::FadeTo(float alpha, float seconds) {
  for (const auto& ref : _renderers) {
    Platform::MeshRenderer* renderer = ref.get();
    // A renderer may have been destroyed since the list was built.
    if (!renderer) continue;
    // Ends a fade still under way, so two tweens never pull at one alpha. A camera leaving when
    // alpha is 0.4 starts the way back from 0.4.
    Platform::Tweens::Kill(renderer);
    // The tween can outlast its renderer, so the callbacks hold a reference they can test instead
    // of the raw pointer.
    Platform::Ref<Platform::MeshRenderer> target(renderer);
    Platform::Tweens::To(
        renderer, [target] { return target ? target->material.alpha() : 1.0f; },
        [target](float a) {
          if (target) target->material.SetAlpha(a);
        },
        alpha, seconds);
  }
}

}  // namespace TovmarGame::UI
