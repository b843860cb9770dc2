#pragma once
// The idle demo's templates: the carried items of each currency, and the
// buildings a producer is made of (the hut that stands from the start,
// the sawmill and the workshop bought at slots), with their piles,
// progress rings and save ids.
namespace Platform {
class GameObject;
class ResourceStore;
}  // namespace Platform

namespace TovmarGame::IdleSystem {
class IdleCatalogue;
}

namespace Content::IdleDemo {

// The demo's catalogue, once loaded (null when its file could not be read).
const TovmarGame::IdleSystem::IdleCatalogue* Catalogue();

// Item and building templates, under the names the catalogue uses.
void RegisterTemplates(Platform::ResourceStore& store);
// The lumberjack hut and its pile, on an existing object.
void BuildLumberjackHut(Platform::GameObject* root);
// A trigger sphere of this radius on the object: how the demo's things
// notice the walking player.
void AddTrigger(Platform::GameObject* go, float radius);

}  // namespace Content::IdleDemo
