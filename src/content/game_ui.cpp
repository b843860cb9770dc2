#include "content/game_ui.h"

#include "content/game_services.h"
#include "content/level_channels.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"

namespace Content {

namespace {

using TovmarGame::Managers::AnalyticsManager;

// Handlers reach their component through a weak handle: a listener never
// calls into a component that went before it.
template <class T, class F>
void ListenWith(T* component, TovmarGame::EventBroadcastSystem::Events::GameEvent* channel, F handler) {
  Platform::Ref<T> ref(component);
  Listen(component->gameObject(), channel, [ref, handler] {
    if (ref) handler(*ref);
  });
}

void BuildAnalytics(Platform::Scene& scene) {
  LevelChannels& channels = LevelChannels::Current();
  auto* analytics = scene.CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
  ListenWith(analytics, &channels.onLevelLoad, [](AnalyticsManager& a) { a.OnLevelLoad(); });
  ListenWith(analytics, &channels.onLevelSuccess, [](AnalyticsManager& a) { a.OnLevelSuccess(); });
  ListenWith(analytics, &channels.onLevelFail, [](AnalyticsManager& a) { a.OnLevelFail(); });
  scene.CreateGameObject("BeaconController")->AddComponent<Game::Scripts::Play::BeaconController>();
}

}  // namespace

void BuildGameUI(Platform::Scene& scene) { BuildAnalytics(scene); }

}  // namespace Content
