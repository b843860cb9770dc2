#pragma once
// Named physics layers (0..31) and masks of them. The names are one table for
// the whole program, like a project setting: layers 0..9 come with default
// names and any layer can be renamed at boot with SetLayerName.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(value) >> layer) & 1u;
  }

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty when the layer is out of range or unnamed.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
};

}  // namespace Platform
