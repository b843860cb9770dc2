#pragma once
// What the event system tells UI components about the pointer. A component
// that implements one of these interfaces receives that event; the event
// goes to the nearest object, from the element under the pointer upwards,
// that has an enabled component implementing it.
#include "platform/core/math.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

struct PointerEventData {
  int pointerId = -1;  // finger id, or -1 for the mouse
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  GameObject* pointerCurrentRaycast = nullptr;  // the element hit now
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* rawPointerPress = nullptr;
  bool eligibleForClick = false;
  int clickCount = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace Platform::UI
