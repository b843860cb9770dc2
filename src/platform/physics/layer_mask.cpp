/*
 * Keeps one table of 32 layer names, where a name's index is also its bit in a mask. Lookups scan
 * the table afresh, so a rename shows in the next call but leaves masks already built as they
 * were.
 */
#include "platform/physics/layer_mask.h"

#include <array>

namespace Platform {

namespace {
using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

// Built on the first call; entries 10 to 31 start as empty strings.
LayerNames& Names() {
  // Layer 9 is where dropped things go, so that blades stop touching them.
  static LayerNames names = {"Default", "TransparentFX", "Ignore Raycast", "Interactable", "Water",
                             "UI",      "Ground",        "Blade",          "Pickup",       "Dropped"};
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this, an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  const LayerNames& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // By the default names, "Ground" (6) and "Blade" (7) give 64 | 128 = 192.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace Platform
