#pragma once
// Base of the game's settings assets: Current is the one asset of type T in
// the resource store, loaded under T's class name. The store loads the file
// once per run; the pointer it gave is kept until the store forgets its
// assets, since coins ask for their settings every frame.
#include "framework/utilities/type_name.h"
#include "platform/scenes/resource_store.h"
#include "platform/scenes/settings_asset.h"

namespace TovmarGame::Settings {

template <class T>
class BaseSettings : public Platform::SettingsAsset {
 public:
  // Null when there is no such asset.
  static T* Current() {
    static uint64_t keptAt = 0;
    static T* kept = nullptr;
    const uint64_t epoch = Platform::ResourceStore::loadEpoch();
    if (epoch != 0 && epoch == keptAt) return kept;
    kept = Platform::ResourceStore::Current().Load<T>(Utilities::ClassName<T>());
    keptAt = epoch;
    return kept;
  }
};

}  // namespace TovmarGame::Settings
