#pragma once
// The base of every settings asset: a bundle of tuning values read from
// assets/settings/<TypeName>.json. Deriving types add their fields.
#include <string>

namespace Platform {

class SettingsAsset {
 public:
  virtual ~SettingsAsset() = default;
  std::string name;  // the type name it was loaded under
};

}  // namespace Platform
