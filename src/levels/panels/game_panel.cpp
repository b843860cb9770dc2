/*
 * Passes level number, progress and collected count to the widgets of the panel and hands button
 * taps to the listener. Widgets and listener are optional, and each is tested before use. Start
 * also decides once whether the developer controls show.
 */
#include "levels/panels/game_panel.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/services/device_info.h"
#include "services/feedback_manager.h"

namespace TovmarGame::UI {

void GamePanel::Start() {
  Panel::Start();
  // The list is read here only, so identifiers added later take effect through another call to
  // CheckSpecificDevice.
  CheckSpecificDevice(developerDeviceIds);
}

void GamePanel::UpdateLevelIndex(const std::string& displayingLevelText, int displayingLevelIndex) {
  if (levelIndexText) levelIndexText->text = displayingLevelText;
  if (levelProgressBar) levelProgressBar->UpdateLevelIndex(displayingLevelIndex);
}

void GamePanel::UpdateProgressBar(float newProgress) {
  if (levelProgressBar) levelProgressBar->UpdateProgressBar(newProgress);
}

void GamePanel::DisplaySettingsButton(bool display) {
  if (settingsButton) settingsButton->gameObject()->SetActive(display);
}

void GamePanel::SettingsButtonTapped() {
  if (listener) listener->GamePanelSettingsButtonTapped(this);
  Managers::FeedbackManager::Instance()->PlaySound();
}

void GamePanel::EditorButtonTapped() {
  if (listener) listener->GamePanelEditorButtonTapped(this);
}

void GamePanel::OnCoinCollect() {
  // The count goes up even when no text is there to show it.
  ++coinIndex;
  if (collectibleBarText) collectibleBarText->text = std::to_string(coinIndex);
}

void GamePanel::CheckSpecificDevice(const std::vector<std::string>& deviceUniqueIds) {
  const bool developer = IsDeveloperDevice(deviceUniqueIds);
  if (deviceTest) deviceTest->SetActive(developer);
  if (editorButton) editorButton->SetActive(developer);
}

bool GamePanel::IsDeveloperDevice(const std::vector<std::string>& deviceUniqueIds) {
  const Platform::DeviceInfo& device = Platform::DeviceInfo::Current();
  // Developer mode decides first, so the controls show even with an empty list.
  if (device.developerMode()) return true;
  const std::string& id = device.deviceUniqueIdentifier();
  // The identifier has to match an entry exactly, including upper and lower case.
  return std::find(deviceUniqueIds.begin(), deviceUniqueIds.end(), id) != deviceUniqueIds.end();
}

}  // namespace TovmarGame::UI
