#pragma once
// The game's way into the second app-analytics service: one event with one
// typed parameter, an int or a text.
//
// Owns: nothing. Listens to: nothing. Raises: lines of the second service.
#include <string_view>

#include "framework/singleton.h"

namespace Game::Scripts::Play {

class BeaconController : public TovmarGame::Singleton<BeaconController> {
 public:
  void Awake() override;

  void CreateBeaconEvent(std::string_view eventName, std::string_view eventTopicType, int value);
  void CreateBeaconEvent(std::string_view eventName, std::string_view eventTopicType, std::string_view value);
  // A literal is text, not a pointer turned into a bool or an int.
  void CreateBeaconEvent(std::string_view eventName, std::string_view eventTopicType, const char* value) {
    CreateBeaconEvent(eventName, eventTopicType, std::string_view(value));
  }
};

}  // namespace Game::Scripts::Play
