/*
 * Builds the developer settings from JSON and answers whether this device counts as a developer
 * device. Register gives the resource store FromJson as the reader for this type, and
 * IsDeveloperDevice passes the current asset's list to the game panel's check.
 */
#include "devpanel/developer_settings.h"

#include "levels/panels/game_panel.h"
#include "levels/settings_json.h"
#include "platform/core/log.h"
#include "platform/scenes/resource_store.h"

namespace TovmarGame::Settings {

bool DeveloperSettings::IsDeveloperDevice() {
  const DeveloperSettings* settings = Current();
  // Without an asset the check still runs, on an empty list, so no device can count as listed.
  return UI::GamePanel::IsDeveloperDevice(settings ? settings->developerDeviceIds : std::vector<std::string>{});
}

std::unique_ptr<Platform::SettingsAsset> DeveloperSettings::FromJson(const nlohmann::json& j) {
  auto s = std::make_unique<DeveloperSettings>();
  Json::Read(j, "developerDeviceIds", s->developerDeviceIds);
  if (j.contains("password")) {
    const nlohmann::json& p = j.at("password");
    Json::Read(p, "salt", s->password.salt);
    Json::Read(p, "hash", s->password.hash);
    Json::Read(p, "iterations", s->password.iterations);
    // Said without the digest itself: the log is shown in the game.
    if (!s->password.IsValid()) Platform::Log::Warning("developer settings: the password digest is unusable; no entry opens the panel");
  } else {
    Platform::Log::Warning("developer settings: no password digest; no entry opens the panel");
  }
  // A missing or unusable digest only logs a warning; the settings are returned all the same, so
  // the device list stays in use.
  return s;
}

void DeveloperSettings::Register(Platform::ResourceStore& store) {
  store.RegisterSettingsType("DeveloperSettings", FromJson);
}

}  // namespace TovmarGame::Settings
