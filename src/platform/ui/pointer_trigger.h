#pragma once
// Pointer down and up on a UI element as events a scene can bind to, for
// controls that act while held (a shop stack) rather than on a click.
//
// Owns: whether it is held. Listens to: the event system's pointer down
// and up on its element. Raises: onPointerDown, onPointerUp. A held element
// that is hidden or disabled is let go: onPointerUp is raised then, so
// whatever runs while it is held never keeps running unseen.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform::UI {

class PointerTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;

  bool isHeld() const { return held_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnDisable() override;

 private:
  bool held_ = false;
};

}  // namespace Platform::UI
