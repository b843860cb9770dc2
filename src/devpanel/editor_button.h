#pragma once
// A long press: holding the control for `seconds` of game time raises
// onPressedOverSeconds once per press; letting go earlier raises nothing.
// Game time, so a press never completes while the game is paused.
//
// Owns: the press and how long it has lasted. Listens to: pointer down and
// up on its object. Raises: onPressedOverSeconds.
#include "framework/events/base_event.h"
#include "platform/core/component.h"
#include "platform/ui/pointer_handlers.h"

namespace TovmarGame::Editor {

class EditorButton : public Platform::Component,
                     public Platform::UI::IPointerDownHandler,
                     public Platform::UI::IPointerUpHandler {
 public:
  float seconds = 1.0f;
  EventBroadcastSystem::Events::GameEvent* onPressedOverSeconds = nullptr;

  bool isPressing() const { return _isPressing; }

  void OnPointerDown(const Platform::UI::PointerEventData& data) override;
  void OnPointerUp(const Platform::UI::PointerEventData& data) override;
  void Update() override;
  // A press that is cut off by hiding the control does not carry over.
  void OnDisable() override { _isPressing = false; }

 private:
  bool _isPressing = false;
  float _currentTime = 0;
};

}  // namespace TovmarGame::Editor
