/*
 * Loads settings assets on first request and caches the outcome by type name, beside a plain table
 * of templates. LoadSettings answers from the cache, or else has ReadSettings run the registered
 * factory on the parsed file. Anything that can destroy a cached asset also raises a process-wide
 * epoch, which tells callers to drop pointers they kept.
 */
#include "platform/scenes/resource_store.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {

std::filesystem::path& DefaultAssetsDirectory() {
  // A function-local static is built on first use, so it is ready even if another static
  // initialiser asks for it.
  static std::filesystem::path dir = SLICEMINT_ASSETS_DIR;
  return dir;
}

}  // namespace

namespace {
SpeedUp kKeptSettings{"settings-cache", "a settings asset asked for every frame is found once, until the store forgets it"};
// Starts at 1 because loadEpoch uses 0 to say that nothing may be kept.
uint64_t g_loadEpoch = 1;
}  // namespace

uint64_t ResourceStore::loadEpoch() { return kKeptSettings.on() ? g_loadEpoch : 0; }
void ResourceStore::Forgot() { ++g_loadEpoch; }

ResourceStore::ResourceStore() : assetsDir_(DefaultAssetsDirectory()) { Forgot(); }
ResourceStore::~ResourceStore() { Forgot(); }

void ResourceStore::SetDefaultAssetsDirectory(std::filesystem::path dir) { DefaultAssetsDirectory() = std::move(dir); }

void ResourceStore::SetAssetsDirectory(std::filesystem::path dir) {
  assetsDir_ = std::move(dir);
  loaded_.clear();
  Forgot();
}

void ResourceStore::RegisterSettingsType(std::string typeName, SettingsFactory factory) {
  // Drops a remembered null as well, so a type asked for before it was registered can load
  // afterwards. The name must be looked up here, before it is moved into the factory table.
  if (auto it = loaded_.find(typeName); it != loaded_.end()) loaded_.erase(it);
  Forgot();
  factories_[std::move(typeName)] = std::move(factory);
}

SettingsAsset* ResourceStore::LoadSettings(std::string_view typeName) {
  if (auto it = loaded_.find(typeName); it != loaded_.end()) return it->second.get();
  std::string name(typeName);
  auto asset = ReadSettings(name);
  // A null result is stored too: a file that appears later goes unnoticed until the directory is
  // set or the type is registered again.
  return loaded_.emplace(std::move(name), std::move(asset)).first->second.get();
}

std::unique_ptr<SettingsAsset> ResourceStore::ReadSettings(const std::string& typeName) {
  auto factory = factories_.find(typeName);
  if (factory == factories_.end() || !factory->second) return nullptr;
  // A type name is a plain identifier; anything else could reach outside
  // the settings folder.
  if (typeName.empty() || typeName.find_first_of("/\\") != std::string::npos || typeName.front() == '.') return nullptr;
  const std::filesystem::path file = assetsDir_ / "settings" / (typeName + ".json");
  std::ifstream in(file);
  if (!in) return nullptr;
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    // The factory runs inside the try, so a missing key or wrong value type that raises a JSON
    // exception gives a warning and null. Other exceptions pass through to the caller.
    std::unique_ptr<SettingsAsset> asset = factory->second(j);
    if (asset) asset->name = typeName;
    return asset;
  } catch (const nlohmann::json::exception& e) {
    Log::Warning("settings " + file.string() + " could not be read: " + e.what());
    return nullptr;
  }
}

void ResourceStore::RegisterTemplate(std::string name, Template t) { templates_[std::move(name)] = std::move(t); }

// The pointer survives later registrations of other names, since an unordered_map never moves its
// elements.
const Template* ResourceStore::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace Platform
