#pragma once
// The level templates and their order, loaded from
// assets/settings/LevelSettings.json: every template by name, the fixed
// order and the random pool as authored, and the lists in force, which the
// remote "level_orders" value may replace.
//
// Owns: the lists (pointers to templates kept by the resource store, which
// outlive it). Listens to and raises nothing.
//
// The asset names templates; they must be registered with the resource
// store before the asset is first loaded. A name registered nowhere is
// skipped with a log line; a name listed twice in allLevelPrefabs refuses
// the asset.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levels/level_orders.h"
#include "platform/core/scene.h"
#include "framework/settings/base_settings.h"

namespace Platform {
class RemoteConfig;
class ResourceStore;
}  // namespace Platform

namespace TovmarGame::Settings {

class LevelSettings : public BaseSettings<LevelSettings> {
 public:
  using LevelPrefab = const Platform::Template*;

  int totalLevelCount = 0;
  std::string remoteLevelOrdersKey = "level_orders";
  std::string levelPrefabsFolder = "Assets/Game/Prefabs/Resources/Levels";
  std::vector<LevelPrefab> allLevelPrefabs;
  std::vector<LevelPrefab> editorSortedLevelPrefabs;
  std::vector<LevelPrefab> editorRandomLevelPrefabs;
  std::vector<LevelPrefab> sortedLevelPrefabs;
  std::vector<LevelPrefab> randomLevelPrefabs;

  // Replaces the lists in force with the remote order's known names. A text
  // that is absent, empty, not JSON or without both lists keeps the editor
  // lists (logged when it was there but unusable).
  void SortLevelsIfRemoteConfigExist();
  void SortLevelsIfRemoteConfigExist(const Platform::RemoteConfig& config);

  // The asset's start-up: the name lookup and the lists in force.
  void OnEnable();

  const std::optional<Managers::LevelOrders>& remoteLevelOrders() const { return _remoteLevelOrders; }

  static std::unique_ptr<Platform::SettingsAsset> FromJson(const nlohmann::json& j);
  static void Register(Platform::ResourceStore& store);

 private:
  std::vector<LevelPrefab> LookUp(const std::vector<std::string>& names) const;

  std::map<std::string, LevelPrefab, std::less<>> _lookupPrefabs;
  std::optional<Managers::LevelOrders> _remoteLevelOrders;
  std::vector<LevelPrefab> _allLevelPrefabs;
};

}  // namespace TovmarGame::Settings
