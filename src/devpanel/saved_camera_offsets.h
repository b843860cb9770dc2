#pragma once
// Puts back the camera offsets saved from the developer panel: at start,
// each listed camera whose name has a saved offset takes it as its follow
// offset; a camera with none keeps the offset it was built with.
//
// Owns nothing. Reads: the save file's camera entries. Writes: the cameras'
// followOffset.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/virtual_camera.h"

namespace TovmarGame::Editor {

class SavedCameraOffsets : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::VirtualCamera>> cameras;

  void Start() override;
};

}  // namespace TovmarGame::Editor
