/*
 * OnEnable copies the device facts and scene name into strings and their texts each time the
 * component is enabled, while Update recomputes the frame figure from running totals, so it is an
 * average over the whole run and reacts slowly to a sudden slowdown.
 */
#include "devpanel/editor_profiler.h"

#include <charconv>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/services/device_info.h"

namespace TovmarGame::Editor {

namespace {
void ShowIn(const Platform::Ref<Platform::UI::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

float EditorProfiler::FrameRate(uint64_t frames, double gameSeconds) {
  // Written as a negated test so that NaN also returns 0, along with zero and negative time.
  if (!(gameSeconds > 0)) return 0;
  return static_cast<float>(static_cast<double>(frames) / gameSeconds);
}

void EditorProfiler::OnEnable() {
  const Platform::DeviceInfo& device = Platform::DeviceInfo::Current();
  _deviceModel = device.deviceModel();
  _deviceType = device.deviceType();
  _deviceName = device.deviceName();
  _graphicsMemorySize = std::to_string(device.graphicsMemorySize());
  const Platform::Scene* scene = Platform::Engine::Current().activeScene();
  _currentScene = scene ? scene->name() : std::string();
  ShowIn(deviceModelText, _deviceModel);
  ShowIn(deviceTypeText, _deviceType);
  ShowIn(deviceNameText, _deviceName);
  ShowIn(graphicsMemorySizeText, _graphicsMemorySize);
  ShowIn(currentSceneText, _currentScene);
}

// Written every frame into the text's own buffer: no allocation once it
// has held a figure this long.
void EditorProfiler::Update() {
  _fps = FrameRate(Platform::Time::frameCount(), Platform::Time::timeAsDouble());
  if (!fpsText) return;
  char digits[24];
  // Rounding up shows 59.2 as 60, while fps() keeps the fraction. A long long needs at most 20
  // characters with its sign, so it fits in digits.
  const double shown = std::ceil(static_cast<double>(_fps));
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(shown)).ptr;
  fpsText->text.assign(digits, end);
}

}  // namespace TovmarGame::Editor
