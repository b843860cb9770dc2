#pragma once
// Routes the pointer to the UI, once a frame, right after the input state is
// updated (so components see this frame's selection in Update).
//
// Owns: per-pointer state (the element under it, the element it pressed)
// and the selected object. Listens to: the InputModule's touches, or the
// mouse when there are no touches. Raises: pointer enter/exit/down/up/click
// and drag on handler components, select/deselect on selection change.
// Touches reach Input whether or not they land on the UI; a component asks
// IsPointerOverGameObject to tell whether a touch belongs to the interface.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform::UI {

class Canvas;

class EventSystem : public EngineModule {
 public:
  static constexpr int kMousePointerId = -1;

  EventSystem();
  // The current engine's event system (created, after the input module, on first use).
  static EventSystem& current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);

  // Whether the pointer (finger id, or -1 for the mouse) is over a UI
  // element that catches it.
  bool IsPointerOverGameObject(int pointerId = kMousePointerId);
  // The top-most UI element that catches a pointer at this screen point.
  GameObject* RaycastAt(Vector2 screenPos);
  // The element under a pointer as of this frame, or null.
  GameObject* pointerEnter(int pointerId = kMousePointerId) const;

  // Enabled canvases (kept by Canvas itself).
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);

  // A disabled event system delivers nothing (touches still reach Input).
  bool enabled = true;

  void OnInput() override;

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> enter, press, rawPress, drag;
    bool seen = false;  // touched this frame
  };

  void ProcessTouches();
  void ProcessMouse();
  Pointer& PointerFor(int id);
  void Press(Pointer& p, Vector2 pos);
  void Move(Pointer& p, Vector2 pos);
  void Release(Pointer& p, Vector2 pos, bool canceled);
  void Hover(Pointer& p, GameObject* over);
  void Fill(Pointer& p, Vector2 pos, GameObject* over);

  std::vector<Pointer> pointers_;
  std::vector<Canvas*> scratch_;
  std::vector<Canvas*> canvases_;
  Ref<GameObject> selected_;
  bool selecting_ = false;  // inside a select/deselect callback
};

}  // namespace Platform::UI
