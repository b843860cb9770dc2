/*
 * Times a press by adding up frame times in Update between pointer down and pointer up.
 */
#include "devpanel/editor_button.h"

#include "platform/core/time.h"

namespace TovmarGame::Editor {

void EditorButton::OnPointerDown(const Platform::UI::PointerEventData&) {
  _currentTime = 0;
  _isPressing = true;
}

void EditorButton::OnPointerUp(const Platform::UI::PointerEventData&) { _isPressing = false; }

void EditorButton::Update() {
  if (!_isPressing) return;
  _currentTime += Platform::Time::deltaTime();
  if (_currentTime <= seconds) return;
  // Ended before the raise, so later frames do not raise again and a handler already sees
  // isPressing() as false.
  _isPressing = false;
  if (onPressedOverSeconds) onPressedOverSeconds->Raise();
}

}  // namespace TovmarGame::Editor
