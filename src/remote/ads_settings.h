#pragma once
// Deployment values of the advertising side, loaded from
// assets/settings/AdsSettings.json: the attribution service's event tokens
// for the level milestones (issued by that service for this build; a
// different deployment ships a different file, not different code).
//
// Owns its values. Listens to and raises nothing.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/settings/base_settings.h"

namespace Platform {
class ResourceStore;
}

namespace TovmarGame::Settings {

class AdsSettings : public BaseSettings<AdsSettings> {
 public:
  std::string level10Token;
  std::string level20Token;
  std::string level30Token;
  std::string level40Token;
  // Every other level.
  std::string commonLevelToken;

  // The token of a displayed level.
  const std::string& TokenForLevel(int displayingLevel) const;

  static std::unique_ptr<Platform::SettingsAsset> FromJson(const nlohmann::json& j);
  static void Register(Platform::ResourceStore& store);
};

// What the attribution service issues: six lower-case letters or digits.
bool IsAttributionToken(const std::string& token);

}  // namespace TovmarGame::Settings
