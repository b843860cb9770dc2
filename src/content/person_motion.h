#pragma once
// Makes a customer model move like a person: a gentle sway and breath
// while it waits, a bob and swinging legs and arms while it walks. Reads
// the "Walk" and "Idle" triggers and the speed of the animation controller
// on its own object, as an animation would.
//
// Owns: the phase of the motion. Moves: the local placement of the parts
// it is given (never the model's own transform, which walks).
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Content {

class PersonMotion : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> body;  // bobs and sways
  Platform::Ref<Platform::GameObject> leftLeg, rightLeg, leftArm, rightArm;

  bool IsWalking() const { return _walking; }

  void Update() override;

 private:
  bool _walking = false;
  float _phase = 0;
};

}  // namespace Content
