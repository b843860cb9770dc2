#pragma once
// The developer panel's device page: model, type, name, graphics memory and
// the active scene, read when the page is shown, and a frame-rate figure:
// frames since start over game seconds since start, so it keeps growing
// while the game is paused.
//
// Owns: the values it shows. Reads: the device information, the engine's
// active scene and clock. Writes: its texts.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace TovmarGame::Editor {

class EditorProfiler : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Text> deviceModelText;
  Platform::Ref<Platform::UI::Text> deviceTypeText;
  Platform::Ref<Platform::UI::Text> deviceNameText;
  Platform::Ref<Platform::UI::Text> graphicsMemorySizeText;
  Platform::Ref<Platform::UI::Text> currentSceneText;
  Platform::Ref<Platform::UI::Text> fpsText;

  float fps() const { return _fps; }
  // The figure as shown: rounded up, invariant digits; 0 before any game time.
  static float FrameRate(uint64_t frames, double gameSeconds);

  void OnEnable() override;
  void Update() override;

 private:
  std::string _deviceModel;
  std::string _deviceType;
  std::string _deviceName;
  std::string _graphicsMemorySize;
  std::string _currentScene;
  float _fps = 0;
};

}  // namespace TovmarGame::Editor
