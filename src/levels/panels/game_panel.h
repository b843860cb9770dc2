#pragma once
// The panel that stays on screen while a level is played: the level number,
// its progress bar, the settings button, the money icon, the tap hint, and
// the developer-device mark and the developer panel's button.
//
// Owns: the count of collected items (not saved). Reads: the device's
// identifier. Raises: the settings and editor button taps to its listener.
#include <string>
#include <string_view>
#include <vector>

#include "levels/panels/level_progress_bar.h"
#include "levels/panels/panel.h"
#include "levels/panels/panel_listeners.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace TovmarGame::UI {

class GamePanel : public Panel {
 public:
  Platform::Ref<Platform::UI::Button> settingsButton;
  Platform::Ref<Platform::UI::Text> levelIndexText;
  Platform::Ref<Platform::GameObject> editorButton;
  Platform::Ref<LevelProgressBar> levelProgressBar;
  Platform::Ref<Platform::UI::Text> collectibleBarText;
  Platform::Ref<Platform::GameObject> deviceTest;
  int coinIndex = 0;
  // Flying money icons of the shop land here.
  Platform::Ref<Platform::UI::RectTransform> diamondTransform;
  // The tap hint that the knife hides and shows.
  Platform::Ref<Platform::GameObject> tutorialPanel;
  ListenerRef<IGamePanel> listener;
  // The developer devices, by their unique identifiers.
  std::vector<std::string> developerDeviceIds;

  void Start() override;

  void UpdateLevelIndex(const std::string& displayingLevelText, int displayingLevelIndex);
  void UpdateProgressBar(float newProgress);
  void DisplaySettingsButton(bool display);
  void SettingsButtonTapped();
  void EditorButtonTapped();
  void OnCoinCollect();
  void UpdateCollectibleBar() {}
  // Shows the developer mark and button exactly on a developer device.
  void CheckSpecificDevice(const std::vector<std::string>& deviceUniqueIds);
  // Listed by its unique identifier, or in developer mode (`--dev`).
  static bool IsDeveloperDevice(const std::vector<std::string>& deviceUniqueIds);
};

}  // namespace TovmarGame::UI
