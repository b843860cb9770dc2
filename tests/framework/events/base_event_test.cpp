/*
 * Tests event channels and the components that listen to them. A channel holds pointers to its
 * listeners and calls them from the last registered to the first, and the tests check that order
 * when listeners leave during a raise. The component tests then show that a listener component is
 * registered only while it is enabled on an active object, and that it hands the item on to the
 * targets of its response. Channels are declared before the engine there, so they are destroyed
 * after it.
 */
#include "framework/events/base_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/events/base_event_listener.h"
#include "platform/core/engine.h"

using namespace TovmarGame::EventBroadcastSystem;

namespace {
// Writes its name to a shared list when called, so the list shows the order across listeners. It
// holds only a pointer to that list, which must outlive it.
struct Recorder : Listeners::IGameEventListener<int> {
  std::string name;
  std::vector<std::string>* calls;
  std::function<void()> then;
  Recorder(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
  void OnEventRaised(int) override {
    calls->push_back(name);
    // Runs after the name is recorded, so a listener that removes itself still appears in the
    // list.
    if (then) then();
  }
};
}  // namespace

TEST(EventChannel, RaisesInReverseOrderOfRegistration) {
  Events::IntEvent channel;
  std::vector<std::string> calls;
  Recorder a("A", &calls), b("B", &calls), c("C", &calls);
  channel.RegisterListener(&a);
  channel.RegisterListener(&b);
  channel.RegisterListener(&c);
  channel.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(EventChannel, RegisteringTwiceKeepsOneEntry) {
  Events::IntEvent channel;
  std::vector<std::string> calls;
  Recorder a("A", &calls);
  channel.RegisterListener(&a);
  channel.RegisterListener(&a);
  EXPECT_EQ(channel.ListenerCount(), 1u);
  channel.Raise(0);
  EXPECT_EQ(calls.size(), 1u);
  channel.UnregisterListener(&a);
  channel.UnregisterListener(&a);  // absent: nothing happens
  EXPECT_EQ(channel.ListenerCount(), 0u);
  channel.Raise(0);  // no listeners: nothing happens
  EXPECT_EQ(calls.size(), 1u);
}

// Who unregisters whom from inside a response, and what the raise calls.
struct UnregisterCase {
  const char* label;
  int who;                // index of the listener that acts (0 = A)
  std::vector<int> drops;  // indices it unregisters
  std::vector<std::string> expected;
};

class EventChannelUnregister : public testing::TestWithParam<UnregisterCase> {};

TEST_P(EventChannelUnregister, RaiseSkipsNoneAndRepeatsNone) {
  const UnregisterCase& tc = GetParam();
  Events::IntEvent channel;
  std::vector<std::string> calls;
  Recorder r[] = {{"A", &calls}, {"B", &calls}, {"C", &calls}};
  // Registered in array order, so a listener's index in r is also its index in the channel when
  // the raise begins.
  for (Recorder& x : r) channel.RegisterListener(&x);
  // Runs whenever the acting listener is called. In the last case C is called twice, and its
  // second round finds A and B already gone, which changes nothing.
  r[tc.who].then = [&] {
    for (int d : tc.drops) channel.UnregisterListener(&r[d]);
  };
  channel.Raise(7);
  EXPECT_EQ(calls, tc.expected) << tc.label;
}

// When B removes itself at index 1, the list becomes A, C and the raise goes on to index 0. A is
// still called and C, now at index 1, is not called again.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventChannelUnregister,
    testing::Values(UnregisterCase{"C removes itself", 2, {2}, {"C", "B", "A"}},
                    UnregisterCase{"B removes itself", 1, {1}, {"C", "B", "A"}},
                    UnregisterCase{"A removes itself", 0, {0}, {"C", "B", "A"}},
                    // Removing every earlier listener leaves index 1 past the
                    // end (skipped, never read); index 0 now holds C again.
                    UnregisterCase{"C removes A and B", 2, {0, 1}, {"C", "C"}}));

TEST(EventChannel, GameEventRaisesWithoutPayload) {
  Events::GameEvent channel;
  // Raise takes no argument here, yet the listener receives a Types::Void, so one listener
  // interface serves channels with and without data.
  struct Counter : Listeners::IGameEventListener<Types::Void> {
    int n = 0;
    void OnEventRaised(Types::Void) override { ++n; }
  } counter;
  channel.RegisterListener(&counter);
  channel.Raise();
  EXPECT_EQ(counter.n, 1);
}

TEST(EventListenerComponent, RegistersWhileEnabledAndPassesItemsToItsResponse) {
  Events::FloatEvent channel;  // channels outlive the scenes
  Platform::Engine engine;
  Platform::GameObject* go = Platform::CreateGameObject("listener");
  // Switched off before the component is added, so setting the channel does not register it and
  // the first raise reaches nobody.
  go->SetActive(false);
  auto* listener = go->AddComponent<Listeners::FloatEventListener>();
  listener->SetGameEvent(&channel);
  std::vector<float> got;
  listener->WiredEventResponse().AddListener([&](float v) { got.push_back(v); });
  listener->WiredEventResponse().AddListener([&](float v) { got.push_back(v * 10); });

  channel.Raise(1);
  EXPECT_TRUE(got.empty());
  go->SetActive(true);
  channel.Raise(2);
  EXPECT_EQ(got, (std::vector<float>{2, 20})) << "targets run in list order";
  listener->SetEnabled(false);
  channel.Raise(3);
  EXPECT_EQ(got.size(), 2u);
  // Enabled again so that there is a registration for the destruction to remove; otherwise the
  // count would be 0 already.
  listener->SetEnabled(true);
  engine.DestroyImmediate(go);
  EXPECT_EQ(channel.ListenerCount(), 0u) << "destruction unregisters";
}

TEST(EventListenerComponent, WithoutChannelDoesNothing) {
  Platform::Engine engine;
  Platform::GameObject* go = Platform::CreateGameObject("listener");
  auto* listener = go->AddComponent<Listeners::GameEventListener>();
  // The object is active, so this pair runs both the disabling and the enabling path with no
  // channel set.
  listener->SetEnabled(false);
  listener->SetEnabled(true);
  listener->OnEventRaised({});  // an empty response: nothing to call
  SUCCEED();
}

TEST(EventListenerComponent, ChangingTheChannelMovesTheRegistration) {
  Events::IntEvent first, second;  // channels outlive the scenes
  Platform::Engine engine;
  auto* listener = Platform::CreateGameObject("l")->AddComponent<Listeners::IntEventListener>();
  listener->SetGameEvent(&first);
  EXPECT_EQ(first.ListenerCount(), 1u);
  // The component is already enabled, so the move happens inside this call: it leaves the first
  // channel and joins the second without being toggled.
  listener->SetGameEvent(&second);
  EXPECT_EQ(first.ListenerCount(), 0u);
  EXPECT_EQ(second.ListenerCount(), 1u);
}
