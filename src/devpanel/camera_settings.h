#pragma once
// The developer panel's camera page: edits the follow offset of one camera
// of the rig in steps, moves the camera smoothly to it (on game time, so not
// while the panel pauses the game) and saves it under the camera's name,
// from where SavedCameraOffsets applies it at the next start.
//
// Owns: the edited offset and its three components. Listens to: its
// camera, plus and minus and save buttons (bound in the scene). Writes: the
// edited camera's followOffset; the save file's entry of that camera.
#include <vector>

#include "devpanel/offset.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/virtual_camera.h"
#include "platform/ui/text.h"

namespace TovmarGame::Editor {

class CameraSettings : public Platform::Component {
 public:
  float rateOfChange = 0.1f;
  float smootherSpeed = 4.0f;  // per second
  Platform::Ref<Platform::UI::Text> activeCameraText;
  std::vector<Offset> offsets;  // x, y, z
  Platform::Vector3 offset{0, 0, 0};

  void SetVirtualCamera(Platform::VirtualCamera* camera);
  Platform::VirtualCamera* currentVirtualCamera() const { return _currentVirtualCamera.get(); }
  // An index outside the offsets changes nothing.
  void OnOffsetIncrease(int index);
  void OnOffsetDecrease(int index);
  void SaveActiveCameraOffset();

  void Update() override;

 private:
  void Step(int index, float by);
  Platform::Ref<Platform::VirtualCamera> _currentVirtualCamera;
  // The camera's follow body: on this rig the virtual camera holds its own
  // live follow offset.
  Platform::Ref<Platform::VirtualCamera> _currentTranspose;
};

}  // namespace TovmarGame::Editor
