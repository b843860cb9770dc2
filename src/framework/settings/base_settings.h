#pragma once
// Base of the game's settings assets: Current is the one asset of type T in
// the resource store, loaded under T's class name. No cache here: every
// read asks the store, which loads the file once per run.
#include "framework/utilities/type_name.h"
#include "platform/scenes/resource_store.h"
#include "platform/scenes/settings_asset.h"

namespace TovmarGame::Settings {

template <class T>
class BaseSettings : public Platform::SettingsAsset {
 public:
  // Null when there is no such asset.
  static T* Current() { return Platform::ResourceStore::Current().Load<T>(Utilities::ClassName<T>()); }
};

}  // namespace TovmarGame::Settings
