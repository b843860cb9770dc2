#pragma once
// Fades and locks a whole branch of the UI at once. The values multiply
// (alpha) or combine (both flags must allow) with every group above, unless
// a group ignores its parents.
//
// Owns: alpha, interactable, blocksRaycasts. Read by graphics (alpha), by
// selectables (interactable) and by the event system (blocksRaycasts).
#include "platform/core/component.h"

namespace Platform::UI {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the enabled groups on `go` and above it allow.
  static State Resolve(const GameObject* go);
};

}  // namespace Platform::UI
