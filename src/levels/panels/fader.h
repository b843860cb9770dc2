#pragma once
// Fades the scene objects below it while the follower camera passes
// through its trigger volume, so the camera never looks at the inside of a
// wall. 3D texts and particle effects are left as they are.
//
// Owns: the list of renderers it fades (found at start). Listens to: its
// trigger volume (a collider tagged "FollowerCam"). Raises: nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace TovmarGame::UI {

class Fader : public Platform::Component {
 public:
  static constexpr const char* kFollowerCamTag = "FollowerCam";
  static constexpr float kPassedAlpha = 0.1f;
  static constexpr float kFadeSeconds = 0.7f;

  Platform::Ref<Platform::GameObject> container;  // optional: itself when unset

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override;
  void OnTriggerExit(Platform::Collider* other) override;

  void SetRendererAlpha1() { FadeTo(1.0f, 1.0f); }
  void SetRendererAlpha0() { FadeTo(0.2f, 1.0f); }
  void SetRendererAlphas(float alpha) { FadeTo(alpha, kFadeSeconds); }

  size_t rendererCount() const { return _renderers.size(); }

 private:
  void FadeTo(float alpha, float seconds);
  static bool IsFollowerCam(const Platform::Collider* other);

  std::vector<Platform::Ref<Platform::MeshRenderer>> _renderers;
};

}  // namespace TovmarGame::UI
