#pragma once
// Who may open the developer panel and with which password, loaded from
// assets/settings/DeveloperSettings.json: the developer devices by their
// unique identifiers, and the password as a salted digest (never its
// digits). A device counts as a developer device when it is listed or the
// run is in developer mode (`--dev`).
//
// Owns its values. Listens to and raises nothing.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/settings/base_settings.h"
#include "platform/services/password_digest.h"

namespace Platform {
class ResourceStore;
}

namespace TovmarGame::Settings {

class DeveloperSettings : public BaseSettings<DeveloperSettings> {
 public:
  std::vector<std::string> developerDeviceIds;
  // Without a usable digest no entry opens the panel.
  Platform::PasswordDigest password;

  // A listed device, or developer mode; with no asset, developer mode only.
  static bool IsDeveloperDevice();

  static std::unique_ptr<Platform::SettingsAsset> FromJson(const nlohmann::json& j);
  static void Register(Platform::ResourceStore& store);
};

}  // namespace TovmarGame::Settings
