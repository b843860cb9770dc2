#pragma once
// An arrow that a new player cannot miss: it stands beside the thing to
// press and bobs toward it. With a target element it follows that element
// wherever the layout puts it (on its side of it, a gap away) and hides its
// picture while the target is hidden; without one it bobs about where it
// was placed (under a world anchor, say).
//
// The element sits directly under its canvas root, anchored at the bottom
// left, when it has a target; the target's canvas must share the reference
// resolution and match of this one.
//
// Owns: its placement. Moves: its own RectTransform. Shows and hides:
// `picture`.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace Game::Scripts::Tutorial {

class TutorialPointer : public Platform::Component {
 public:
  // Where the pointer stands from its target; it points the other way.
  enum class Side { Above, Below, Left, Right };

  Platform::Ref<Platform::UI::RectTransform> target;
  Side side = Side::Above;
  float gap = 10;       // reference units from the target's edge at rest
  float travel = 30;    // how far each bob reaches toward the target
  float period = 0.8f;  // seconds of one bob
  Platform::Ref<Platform::GameObject> picture;

  // Toward the target, one reference unit long.
  Platform::Vector2 Direction() const;
  // The bob's offset toward the target at game time t, 0 to travel.
  float BobAt(float t) const;

  void Start() override;
  void LateUpdate() override;

 private:
  void Place();
  Platform::Vector2 _rest{0, 0};
};

}  // namespace Game::Scripts::Tutorial
