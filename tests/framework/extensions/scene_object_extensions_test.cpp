/*
 * Checks how component lookups and event triggers on a game object report what is absent. Failures
 * are read back from the platform log or a failure callback, and successes through callbacks that
 * count or store. The log is read right after each call, because only its newest entry is
 * compared.
 */
#include "framework/extensions/scene_object_extensions.h"

#include <gtest/gtest.h>

#include "framework/events/wired_event.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

using TovmarGame::EventBroadcastSystem::WiredEvents::WiredEvent;
using TovmarGame::EventBroadcastSystem::WiredEvents::WiredIntEvent;
using TovmarGame::Utilities::Extensions::SceneObjectExtensions;

namespace SceneObjectTestTypes {
class Marker : public Platform::Component {};
}  // namespace SceneObjectTestTypes
using SceneObjectTestTypes::Marker;

namespace {
// back() needs at least one entry, so call this only after something has been logged.
const std::string& LastLog() { return Platform::Log::Recent().back().text; }
}  // namespace

TEST(SceneObjectExtensions, RequiredComponentLogsWhatIsMissingWhere) {
  Platform::Engine engine;
  Platform::GameObject* go = Platform::CreateGameObject("Crate");
  EXPECT_EQ(SceneObjectExtensions::GetComponentRequired<Marker>(*go), nullptr);
  EXPECT_EQ(LastLog(), "Could not find Marker on Crate");
  Marker* m = go->AddComponent<Marker>();
  int calls = 0;
  EXPECT_EQ(SceneObjectExtensions::GetComponentRequired<Marker>(*go, [&](Marker*) { ++calls; }), m);
  bool failed = false;
  Platform::GameObject* empty = Platform::CreateGameObject("Empty");
  SceneObjectExtensions::GetComponent<Marker>(*empty, [&](Marker*) { ++calls; }, [&] { failed = true; });
  // The one call comes from the Marker on Crate. On Empty the failure callback runs instead, so
  // the count stays at 1.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(failed);
}

TEST(SceneObjectExtensions, TriggeringAMissingEventWarns) {
  Platform::Engine engine;
  Platform::GameObject* go = Platform::CreateGameObject("Door");
  // A bare nullptr carries no event type, so the cast tells Trigger which kind of event is absent.
  SceneObjectExtensions::Trigger(*go, static_cast<WiredEvent<>*>(nullptr));
  EXPECT_EQ(LastLog(), "Tried to invoke a null WiredEvent");
  SceneObjectExtensions::Trigger(*go, static_cast<WiredIntEvent*>(nullptr), 42);
  // With a payload the warning also names the object, the payload type and the value. The text is
  // compared character by character.
  EXPECT_EQ(LastLog(), "Tried to invoke a null WiredEvent on Door with type 'int' with the follwing payload: 42");
  WiredIntEvent evt;
  int got = 0;
  evt.AddListener([&](int v) { got = v; });
  SceneObjectExtensions::Trigger(*go, &evt, 7);
  EXPECT_EQ(got, 7);
}
