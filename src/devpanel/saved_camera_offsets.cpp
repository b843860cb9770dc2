/*
 * Start looks up each non-null camera by its object's name and passes its current offset along as
 * the value to fall back on.
 */
#include "devpanel/saved_camera_offsets.h"

#include "persistence/save_data.h"
#include "platform/core/game_object.h"

namespace TovmarGame::Editor {

void SavedCameraOffsets::Start() {
  auto* saves = Game::Scripts::Play::SaveData::Instance();
  for (const auto& camera : cameras)
    if (camera) camera->followOffset = saves->GetCameraOffset(camera->gameObject()->name(), camera->followOffset);
}

}  // namespace TovmarGame::Editor
