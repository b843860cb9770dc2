/*
 * Edits a target offset while Update pulls the chosen camera towards it. SetVirtualCamera loads
 * the target and its per-axis entries from the camera, and the step buttons change one entry and
 * copy the entries back into the target. Saving stores the target, not the point the camera has
 * reached on its way there.
 */
#include "devpanel/camera_settings.h"

#include <algorithm>

#include "framework/utilities/invariant_text.h"
#include "persistence/save_data.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace TovmarGame::Editor {

void CameraSettings::SetVirtualCamera(Platform::VirtualCamera* camera) {
  _currentVirtualCamera = camera;
  _currentTranspose = camera;
  // Null deselects: both links are already cleared, so Update and saving do nothing, while the
  // last numbers stay on the page.
  if (!camera) return;
  offset = camera->followOffset;
  if (activeCameraText) activeCameraText->text = camera->gameObject()->name();
  // The vector has three components, but the list may hold fewer or more entries, so both bounds
  // are needed.
  for (size_t i = 0; i < offsets.size() && i < 3; ++i) {
    offsets[i].offset = offset[static_cast<int>(i)];
    if (offsets[i].text) offsets[i].text->text = Utilities::InvariantFloat(offsets[i].offset);
  }
}

void CameraSettings::OnOffsetIncrease(int index) { Step(index, rateOfChange); }
void CameraSettings::OnOffsetDecrease(int index) { Step(index, -rateOfChange); }

void CameraSettings::Step(int index, float by) {
  if (index < 0 || static_cast<size_t>(index) >= offsets.size()) return;
  Offset& o = offsets[static_cast<size_t>(index)];
  o.offset += by;
  if (o.text) o.text->text = Utilities::InvariantFloat(o.offset);
  for (size_t i = 0; i < offsets.size() && i < 3; ++i) offset[static_cast<int>(i)] = offsets[i].offset;
}

void CameraSettings::SaveActiveCameraOffset() {
  if (!_currentVirtualCamera) return;
  Game::Scripts::Play::SaveData::Instance()->SetCameraOffset(_currentVirtualCamera->gameObject()->name(), offset);
}

void CameraSettings::Update() {
  Platform::VirtualCamera* body = _currentTranspose.get();
  if (!body) return;
  // The share of the remaining gap closed this frame: 4 per second over 0.02 s is 0.08. Capped at
  // 1, a long frame lands on the target instead of overshooting it.
  const float t = std::clamp(smootherSpeed * Platform::Time::deltaTime(), 0.0f, 1.0f);
  body->followOffset += (offset - body->followOffset) * t;
}

}  // namespace TovmarGame::Editor
