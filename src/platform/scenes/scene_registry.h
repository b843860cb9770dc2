#pragma once
// The scenes of the build, by build index: a name and a builder that fills
// a fresh Scene with its objects. Owns the table only; SceneLoader reads it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Scene;

struct SceneEntry {
  int buildIndex = -1;
  std::string name;
  std::function<void(Scene&)> build;
};

class SceneRegistry {
 public:
  // A second registration of an index replaces the first.
  void Register(int buildIndex, std::string name, std::function<void(Scene&)> build);
  const SceneEntry* Find(int buildIndex) const;
  const SceneEntry* FindByName(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<SceneEntry> entries_;  // sorted by build index
};

}  // namespace Platform
