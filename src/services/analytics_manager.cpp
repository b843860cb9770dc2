#include "services/analytics_manager.h"

#include "levels/level_manager.h"

namespace TovmarGame::Managers {

void AnalyticsManager::SendEvent(std::string_view key) { SendEvent(key, {}); }

void AnalyticsManager::SendEvent(std::string_view key, const AnalyticsParameters& dictionary) {
  Platform::MainAnalytics().Event(key, CurrentLevelIndex(), dictionary);
}

void AnalyticsManager::OnLevelLoad() { Platform::MainAnalytics().LevelStarted(DisplayedLevel()); }

void AnalyticsManager::OnLevelSuccess() { Platform::MainAnalytics().LevelCompleted(DisplayedLevel()); }

void AnalyticsManager::OnLevelFail() { Platform::MainAnalytics().LevelFailed(DisplayedLevel()); }

// Ordinary events carry the internal index (0 on a fresh device) ...
int AnalyticsManager::CurrentLevelIndex() { return LevelManager::Instance()->CurrentLevelIdx(); }

// ... and level events the number the player sees (1 on a fresh device).
int AnalyticsManager::DisplayedLevel() { return LevelManager::Instance()->DisplayingLevelIdx(); }

}  // namespace TovmarGame::Managers
