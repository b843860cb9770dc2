#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/speed_up.h"
#include "platform/input/input_module.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/ui_raycast.h"

namespace Platform::UI {

namespace {
SpeedUp kQuietRelease{"quiet-release",
                      "a lifted finger that pressed, dragged and hovered nothing is not raycast"};
}  // namespace

EventSystem::EventSystem() {
  // The input state must be updated before the pointer is routed: creating
  // the input module first places it earlier in the frame.
  Engine::Current().Module<InputModule>();
  pointers_.reserve(8);
  scratch_.reserve(8);
}

EventSystem& EventSystem::current() { return Engine::Current().Module<EventSystem>(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selecting_ || selected_.get() == go) return;
  selecting_ = true;
  if (GameObject* old = selected_.get()) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  selected_ = go;
  if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::RegisterCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void EventSystem::UnregisterCanvas(Canvas* c) { std::erase(canvases_, c); }

GameObject* EventSystem::RaycastAt(Vector2 screenPos) {
  return RaycastUI(screenPos, scratch_).gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const InputModule& in = Engine::Current().Module<InputModule>();
  if (pointerId == kMousePointerId) return RaycastAt(in.mousePosition()) != nullptr;
  if (const Touch* t = in.FindTouch(pointerId)) return RaycastAt(t->position) != nullptr;
  return pointerEnter(pointerId) != nullptr;
}

GameObject* EventSystem::pointerEnter(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.data.pointerId == pointerId) return p.enter.get();
  return nullptr;
}

void EventSystem::OnInput() {
  if (!enabled) return;
  const InputModule& in = Engine::Current().Module<InputModule>();
  if (in.touchCount() > 0)
    ProcessTouches();
  else
    ProcessMouse();
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (Pointer& p : pointers_)
    if (p.data.pointerId == id) return p;
  pointers_.emplace_back();
  pointers_.back().data.pointerId = id;
  return pointers_.back();
}

void EventSystem::ProcessTouches() {
  const InputModule& in = Engine::Current().Module<InputModule>();
  for (Pointer& p : pointers_) p.seen = false;
  for (const Touch& t : in.touches()) {
    Pointer& p = PointerFor(t.fingerId);
    p.seen = true;
    switch (t.phase) {
      case TouchPhase::Began: Press(p, t.position); break;
      case TouchPhase::Moved: Move(p, t.position); break;
      case TouchPhase::Ended: Release(p, t.position, false); break;
      case TouchPhase::Canceled: Release(p, t.position, true); break;
      default: break;
    }
  }
  // A finger that vanished without an end (its touch was dropped) lets go quietly.
  for (Pointer& p : pointers_)
    if (!p.seen && p.data.pointerId != kMousePointerId && (p.press || p.enter))
      Release(p, p.data.position, true);
  std::erase_if(pointers_, [](const Pointer& p) {
    return !p.seen && p.data.pointerId != kMousePointerId;
  });
}

void EventSystem::ProcessMouse() {
  const InputModule& in = Engine::Current().Module<InputModule>();
  Pointer& p = PointerFor(kMousePointerId);
  const Vector2 pos = in.mousePosition();
  if (in.GetMouseButtonDown(0)) {
    Press(p, pos);
  } else if (in.GetMouseButtonUp(0)) {
    Release(p, pos, false);
    Hover(p, RaycastAt(pos));  // the mouse stays where it is
  } else if (pos != p.data.position || p.press) {
    // A resting mouse over a resting UI keeps what it hovers; raycasting it
    // every frame would be most of a headless frame's cost.
    Move(p, pos);
  }
}

void EventSystem::Fill(Pointer& p, Vector2 pos, GameObject* over) {
  p.data.delta = pos - p.data.position;
  p.data.position = pos;
  p.data.pointerCurrentRaycast = over;
  p.data.pointerEnter = p.enter.get();
  p.data.pointerPress = p.press.get();
  p.data.rawPointerPress = p.rawPress.get();
}

void EventSystem::Hover(Pointer& p, GameObject* over) {
  GameObject* target = GetEventHandler<IPointerEnterHandler>(over);
  GameObject* old = p.enter.get();
  if (old == target) return;
  if (old) Execute<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
  p.enter = target;
  p.data.pointerEnter = target;
  if (target) Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Press(Pointer& p, Vector2 pos) {
  p.data.position = pos;
  GameObject* over = RaycastAt(pos);
  Fill(p, pos, over);
  p.data.delta = {0, 0};
  p.data.pressPosition = pos;
  p.data.eligibleForClick = true;
  Hover(p, over);
  // Pressing anything that is not the selected element lets go of the selection.
  if (GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
  p.press = pressed;
  p.rawPress = over;
  p.drag = GetEventHandler<IDragHandler>(over);
  p.data.pointerPress = pressed;
  p.data.rawPointerPress = over;
}

void EventSystem::Move(Pointer& p, Vector2 pos) {
  GameObject* over = RaycastAt(pos);
  Fill(p, pos, over);
  Hover(p, over);
  if (GameObject* d = p.drag.get())
    Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(Pointer& p, Vector2 pos, bool canceled) {
  // A finger that holds and hovers nothing tells no handler what it was
  // lifted over: the element would only be written into its data, which the
  // next press or move of that finger fills anew before anyone reads it (the
  // mouse goes on hovering with its data, so it always asks).
  const bool unheard = kQuietRelease.on() && p.data.pointerId != kMousePointerId && !p.press.get() &&
                       !p.drag.get() && !p.enter.get();
  GameObject* over = unheard ? nullptr : RaycastAt(pos);
  Fill(p, pos, over);
  if (GameObject* d = p.drag.get())
    if (d != p.press.get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p.data); });
  GameObject* pressed = p.press.get();
  if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  // A click needs the release over the very element that took the press.
  if (!canceled && pressed && p.data.eligibleForClick &&
      GetEventHandler<IPointerClickHandler>(over) == pressed) {
    ++p.data.clickCount;
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  p.press = nullptr;
  p.rawPress = nullptr;
  p.drag = nullptr;
  p.data.pointerPress = p.data.rawPointerPress = nullptr;
  p.data.eligibleForClick = false;
  // A lifted finger is over nothing; the mouse keeps hovering (the caller re-hovers).
  Hover(p, nullptr);
}

}  // namespace Platform::UI
