/*
 * Keeps one entry per build index in a sorted vector; both look-ups scan from the front, so a
 * shared name yields its lowest index.
 */
#include "platform/scenes/scene_registry.h"

#include <algorithm>

namespace Platform {

void SceneRegistry::Register(int buildIndex, std::string name, std::function<void(Scene&)> build) {
  // With 0, 2 and 5 registered, 2 is replaced in place and 3 goes in before 5.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), buildIndex,
                             [](const SceneEntry& e, int index) { return e.buildIndex < index; });
  SceneEntry entry{buildIndex, std::move(name), std::move(build)};
  if (it != entries_.end() && it->buildIndex == buildIndex) *it = std::move(entry);
  else entries_.insert(it, std::move(entry));
}

const SceneEntry* SceneRegistry::Find(int buildIndex) const {
  for (const SceneEntry& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

const SceneEntry* SceneRegistry::FindByName(std::string_view name) const {
  for (const SceneEntry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace Platform
