/*
 * Turns the level names of the settings file into template pointers and keeps two sets of lists:
 * the authored ones and the ones in force. FromJson resolves the names and then calls OnEnable,
 * which builds the name lookup and copies the authored lists into force. The remote order can be
 * applied only after that, because it finds its templates through this lookup.
 */
#include "levels/level_settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/utilities/tovmar_logger.h"
#include "levels/settings_json.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/remote_config.h"

namespace TovmarGame::Settings {

namespace {

using Utilities::TovmarLogger;

// Keeps the order of the names, but the result is shorter than the input when some are unknown.
std::vector<LevelSettings::LevelPrefab> Resolve(const Platform::ResourceStore& store,
                                                const std::vector<std::string>& names, const char* list) {
  std::vector<LevelSettings::LevelPrefab> out;
  for (const std::string& name : names) {
    if (const Platform::Template* t = store.FindTemplate(name)) {
      out.push_back(t);
    } else {
      TovmarLogger::LogWarning("LevelSettings." + std::string(list) + ": no level template named \"" + name + "\"");
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<Platform::SettingsAsset> LevelSettings::FromJson(const nlohmann::json& j) {
  auto s = std::make_unique<LevelSettings>();
  std::vector<std::string> all, sorted, random;
  Json::Read(j, "remoteLevelOrdersKey", s->remoteLevelOrdersKey);
  Json::Read(j, "levelPrefabsFolder", s->levelPrefabsFolder);
  Json::Read(j, "allLevelPrefabs", all);
  Json::Read(j, "editorSortedLevelPrefabs", sorted);
  Json::Read(j, "editorRandomLevelPrefabs", random);

  const Platform::ResourceStore& store = Platform::ResourceStore::Current();
  s->allLevelPrefabs = Resolve(store, all, "allLevelPrefabs");
  s->editorSortedLevelPrefabs = Resolve(store, sorted, "editorSortedLevelPrefabs");
  s->editorRandomLevelPrefabs = Resolve(store, random, "editorRandomLevelPrefabs");
  s->_allLevelPrefabs = s->allLevelPrefabs;
  // Counts the templates that were found, not the names in the file.
  s->totalLevelCount = static_cast<int>(s->allLevelPrefabs.size());
  // Must follow the lists above, since the lookup and the lists in force are built from them.
  s->OnEnable();
  return s;
}

void LevelSettings::OnEnable() {
  // Without clearing, a second call would take its own earlier entries for duplicates and throw.
  _lookupPrefabs.clear();
  for (LevelPrefab prefab : allLevelPrefabs) {
    // Two templates of one name would make the remote order ambiguous.
    if (!_lookupPrefabs.emplace(prefab->name, prefab).second)
      throw nlohmann::json::other_error::create(501, "two level templates named \"" + prefab->name + "\"", nullptr);
  }
  // These are copies, so a remote order replaces them and leaves the authored lists as they were.
  sortedLevelPrefabs = editorSortedLevelPrefabs;
  randomLevelPrefabs = editorRandomLevelPrefabs;
}

void LevelSettings::SortLevelsIfRemoteConfigExist() { SortLevelsIfRemoteConfigExist(Platform::RemoteConfig::Current()); }

void LevelSettings::SortLevelsIfRemoteConfigExist(const Platform::RemoteConfig& config) {
  const std::string text = config.GetString(remoteLevelOrdersKey, "");
  // The empty default makes a missing value and an empty one look the same, and both pass without
  // a log line.
  if (text.empty()) return;

  std::string error;
  _remoteLevelOrders = Managers::LevelOrders::Parse(text, &error);
  if (!_remoteLevelOrders) {
    TovmarLogger::LogWarning("remote value \"" + remoteLevelOrdersKey + "\" is not usable (" + error +
                             "); keeping the authored level order");
    return;
  }
  // The two lists are replaced independently, and only when at least one name is known. Defaults
  // of B and X with X unknown give a fixed order of B alone, while X alone leaves the fixed order
  // unchanged.
  if (!_remoteLevelOrders->defaults.empty()) {
    auto sorted = LookUp(_remoteLevelOrders->defaults);
    if (!sorted.empty()) sortedLevelPrefabs = std::move(sorted);
  }
  if (!_remoteLevelOrders->randoms.empty()) {
    auto random = LookUp(_remoteLevelOrders->randoms);
    if (!random.empty()) randomLevelPrefabs = std::move(random);
  }
}

// Drops unknown names without a log line. A name given twice is kept twice, so a remote order can
// repeat a level.
std::vector<LevelSettings::LevelPrefab> LevelSettings::LookUp(const std::vector<std::string>& names) const {
  std::vector<LevelPrefab> out;
  for (const std::string& name : names) {
    auto it = _lookupPrefabs.find(name);
    if (it != _lookupPrefabs.end()) out.push_back(it->second);
  }
  return out;
}

void LevelSettings::Register(Platform::ResourceStore& store) { store.RegisterSettingsType("LevelSettings", FromJson); }

}  // namespace TovmarGame::Settings
