#pragma once
// A settings asset holding every definition of an idle game, read from
// JSON: currencies, storages, producers and upgrades, each by name, with
// requirements, perks and templates referring to others by name. Item and
// building templates are looked up in the resource store, so the scene
// registers them before it loads the catalogue.
//
// A name that refers to nothing, a kind that does not exist or a value of
// the wrong type refuses the whole asset (the store logs why): a catalogue
// is content, and half of one would play a different game.
//
// Owns: the definitions, for the whole run. Listens to and raises nothing.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "idle/inventory/idle_definitions.h"
#include "idle/inventory/item_refs.h"
#include "platform/scenes/settings_asset.h"

namespace Platform {
class ResourceStore;
}

namespace TovmarGame::IdleSystem {

class IdleCatalogue : public Platform::SettingsAsset {
 public:
  // The catalogue as an inventory takes it.
  const ItemRefs& refs() const { return refs_; }

  static std::unique_ptr<Platform::SettingsAsset> FromJson(const nlohmann::json& j);
  // Registers the JSON file assets/settings/<typeName>.json.
  static void Register(Platform::ResourceStore& store, std::string typeName);

 private:
  std::vector<std::unique_ptr<Currency>> currencies_;
  std::vector<std::unique_ptr<Storage>> storages_;
  std::vector<std::unique_ptr<Producer>> producers_;
  std::vector<std::unique_ptr<Upgrade>> upgrades_;
  ItemRefs refs_;

  friend class CatalogueReader;
};

}  // namespace TovmarGame::IdleSystem
