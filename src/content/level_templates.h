#pragma once
// The level templates of the build, registered by name with the resource
// store so the level settings asset can list them. A level's root carries
// the Level component wired to the run's level channels; the rope line and
// the shop's price setter join each level as they are built.
namespace Platform {
class ResourceStore;
}

namespace Content {

inline constexpr const char* kLevel1 = "Level1";

void RegisterLevelTemplates(Platform::ResourceStore& store);

}  // namespace Content
