#pragma once
// The developer panel as scene content: the keypad, the home page with its
// game, camera, device and log views, the panel's place in the menu
// manager, and the saved camera offsets put back on the rig at start.
//
// UI names: dev.open (the game panel's button), dev.key.<digit>,
// dev.remove, dev.ok, dev.entry (the asterisks), dev.close,
// dev.page.<game|camera|device|log>; on the pages dev.level, dev.level.prev,
// dev.level.next, dev.level.load; dev.camera.<camera name>, dev.camera.name,
// dev.offset.<x|y|z> with .minus and .plus, dev.camera.save, dev.step with
// .minus and .plus, dev.smoothing with .text and .reset;
// dev.device.<model|type|name|gpu|scene|fps>; dev.log.
#include "content/camera_rig.h"
#include "framework/events/base_event.h"
#include "platform/core/engine.h"

namespace Platform {
class Scene;
}

namespace Content {

// The long press of the game panel's developer mark, raised by its
// EditorButton: it hides or shows the developer button.
class DeveloperChannels : public Platform::EngineModule {
 public:
  TovmarGame::EventBroadcastSystem::Events::GameEvent onMarkHeld;
  static DeveloperChannels& Current() { return Platform::Engine::Current().Module<DeveloperChannels>(); }
};

// After the panels and the camera rig: it takes the menu manager's canvas
// and offers the rig's cameras for editing.
void BuildDeveloperPanel(Platform::Scene& scene, const CameraRig& rig);

}  // namespace Content
