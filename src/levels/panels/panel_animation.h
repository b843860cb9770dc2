#pragma once
// The open and close animation of a panel with an animator: it answers the
// "Open" and "Close" triggers with a short scale tween and tells onCloseEnd
// when the close has played out. It runs on real time, since the panels
// that use it pause the game.
//
// Owns: the running tween. Listens to: its animator's triggers (read once a
// frame, as a state machine would). Raises: onCloseEnd.
#include "framework/events/wired_event.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/tween.h"
#include "platform/render/animator.h"

namespace TovmarGame::UI {

class PanelAnimation : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;
  float openLength = 0.25f;   // seconds
  float closeLength = 0.25f;  // seconds
  float closedScale = 0.8f;
  EventBroadcastSystem::WiredEvents::WiredVoidEvent onCloseEnd;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  bool isClosing() const { return _closing.IsActive(); }

 private:
  void ReadTriggers();
  void PlayOpen();
  void PlayClose();

  Platform::Tween _opening;
  Platform::Tween _closing;
};

}  // namespace TovmarGame::UI
