#pragma once
// The game's way into the main analytics service: named events with the
// internal level index and text parameters, and the three level events with
// the level number the player sees.
//
// Owns: nothing. Listens to: the level-load, level-success and level-fail
// channels (OnLevelLoad, OnLevelSuccess, OnLevelFail, bound in the scene).
// Raises: lines of the main analytics service.
#include <string_view>

#include "framework/singleton.h"
#include "platform/services/main_analytics.h"

namespace TovmarGame::Managers {

// Text pairs in the order the sender adds them.
using AnalyticsParameters = Platform::AnalyticsTextParams;

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  // With no parameters the event still goes out, bare.
  void SendEvent(std::string_view key);
  void SendEvent(std::string_view key, const AnalyticsParameters& dictionary);

  void OnLevelLoad();
  void OnLevelSuccess();
  void OnLevelFail();

 private:
  static int CurrentLevelIndex();
  static int DisplayedLevel();
};

}  // namespace TovmarGame::Managers
