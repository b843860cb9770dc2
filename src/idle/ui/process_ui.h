#pragma once
// The progress ring over a building: a radial fill for the current cycle,
// the picture of what it makes in the middle, and a "full" alert. It sits
// on a canvas of its own under the building, so it hides with it, and
// places its content every frame over the building's `anchor` as the
// main camera sees it.
//
// Owns: its remembered scale. Listens to: the building's progress
// notifications (the building subscribes it). Raises nothing.
#include "idle/inventory/idle_definitions.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace TovmarGame::IdleSystem {

class AlertUI;

class ProcessUI : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> content;  // a UI element of this canvas
  Platform::Ref<Platform::UI::Image> progressImage;
  Platform::Color progressColor{0.36f, 0.90f, 0.70f};
  Platform::Ref<Platform::UI::Image> centerImage;
  Platform::Ref<AlertUI> alertUI;
  Platform::Ref<Platform::GameObject> anchor;  // the world point it hangs over
  const char* fullText = "FULL";

  void Awake() override;
  void LateUpdate() override;

  void Init(const Sprite& sprite);
  void OnProgressStarted();
  void OnProgressChanged(float progress);
  void OnProgressFinished(int itemCount, bool isFull);

  float fill() const { return progressImage ? progressImage->fillAmount() : 0.0f; }

 private:
  Platform::Vector3 _orjScale{1, 1, 1};
};

}  // namespace TovmarGame::IdleSystem
