#pragma once
// Keeps a UI element over a point of the 3D world (a price bar over a
// customer, a press area over a shop stack), the way a world-space canvas
// would. Every LateUpdate, after the camera rig has placed the camera, the
// element's pivot is put at the screen position of the target plus a world
// offset, as seen by the main camera.
//
// The element must sit directly under its canvas root (or under an element
// that covers the canvas unscaled): its anchors are set to the canvas's
// bottom left corner. While the point is behind the camera the element is
// moved far off the canvas, so nothing can press it.
//
// Owns: the target and offset. Moves: its own RectTransform.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Camera;
}

namespace Platform::UI {

class WorldAnchor : public Component {
 public:
  Ref<GameObject> target;
  Vector3 worldOffset{0, 0, 0};

  // Where the anchored point is in the world (the target's position plus
  // the offset), or the offset alone without a target.
  Vector3 WorldPoint() const;
  void Place();

  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }

 private:
  Ref<Camera> camera_;  // the main camera, looked up once
};

}  // namespace Platform::UI
