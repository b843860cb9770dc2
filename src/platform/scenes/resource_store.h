#pragma once
// The resources a run loads by name: settings assets by their type name,
// and level templates. A settings asset is read from
// <assets>/settings/<TypeName>.json through the factory registered for that
// type name, once, and kept for the run; a missing file, an unregistered
// type or a file that does not parse gives null (the last with a warning).
// The assets directory is SLICEMINT_ASSETS_DIR unless set at run time.
//
// Owns the factories, the loaded assets and the templates. Raises nothing.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/scenes/settings_asset.h"

namespace Platform {

class ResourceStore : public EngineModule {
 public:
  using SettingsFactory = std::function<std::unique_ptr<SettingsAsset>(const nlohmann::json&)>;

  ResourceStore();
  ~ResourceStore() override;
  static ResourceStore& Current() { return Engine::Current().Module<ResourceStore>(); }

  // Applies to stores created afterwards (the app sets it before the engine).
  static void SetDefaultAssetsDirectory(std::filesystem::path dir);
  void SetAssetsDirectory(std::filesystem::path dir);
  const std::filesystem::path& assetsDirectory() const { return assetsDir_; }

  // Registering again replaces the factory and forgets what it loaded.
  void RegisterSettingsType(std::string typeName, SettingsFactory factory);
  SettingsAsset* LoadSettings(std::string_view typeName);
  // Grows whenever a store is made or dropped or forgets what it loaded, so
  // a pointer kept from LoadSettings stays good while this stays the same.
  // 0 when callers are to keep nothing (the speed-up is off).
  static uint64_t loadEpoch();
  template <class T>
  T* Load(std::string_view typeName) {
    return dynamic_cast<T*>(LoadSettings(typeName));
  }

  void RegisterTemplate(std::string name, Template t);
  const Template* FindTemplate(std::string_view name) const;

 private:
  std::unique_ptr<SettingsAsset> ReadSettings(const std::string& typeName);

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using ByName = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

  static void Forgot();

  std::filesystem::path assetsDir_;
  ByName<SettingsFactory> factories_;
  // Null entries remember a failed load, so asking every frame reads no file.
  ByName<std::unique_ptr<SettingsAsset>> loaded_;
  ByName<Template> templates_;
};

}  // namespace Platform
