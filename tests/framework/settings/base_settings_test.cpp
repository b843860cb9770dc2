/*
 * Writes a JSON file into a temporary assets directory, registers a factory under the class name,
 * and checks that Current() turns the two into a settings object. A class with neither file nor
 * factory gives null.
 */
#include "framework/settings/base_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/temp_data_dir.h"

namespace SettingsTestTypes {
class TuningSettings : public TovmarGame::Settings::BaseSettings<TuningSettings> {
 public:
  int speed = 0;
};
class AbsentSettings : public TovmarGame::Settings::BaseSettings<AbsentSettings> {};
}  // namespace SettingsTestTypes

using SettingsTestTypes::AbsentSettings;
using SettingsTestTypes::TuningSettings;

TEST(BaseSettings, CurrentLoadsByClassNameOrGivesNull) {
  const Platform::Testing::TempDataDir temp;
  const auto& dir = temp.path();
  std::filesystem::create_directories(dir / "settings");
  std::ofstream(dir / "settings" / "TuningSettings.json") << R"({"speed": 7})";

  Platform::Engine engine;
  auto& store = Platform::ResourceStore::Current();
  store.SetAssetsDirectory(dir);
  int factoryCalls = 0;
  store.RegisterSettingsType("TuningSettings", [&](const nlohmann::json& j) {
    ++factoryCalls;
    auto s = std::make_unique<TuningSettings>();
    // A file without the key would leave speed at 0, so the 7 below can come only from the file.
    s->speed = j.value("speed", 0);
    return s;
  });
  TuningSettings* current = TuningSettings::Current();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->speed, 7);
  // The same pointer on a second access: callers share one object.
  EXPECT_EQ(TuningSettings::Current(), current);
  EXPECT_EQ(AbsentSettings::Current(), nullptr);
}
