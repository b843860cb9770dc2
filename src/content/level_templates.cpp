#include "content/level_templates.h"

#include "content/game_services.h"
#include "content/level_channels.h"
#include "cutting/rope_controller.h"
#include "levels/level.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/scenes/resource_store.h"
#include "shop/customer_price_setter.h"

namespace Content {

namespace {

void BuildLevel1(Platform::GameObject& root) {
  auto* level = root.AddComponent<TovmarGame::Managers::Level>();
  level->levelEvents = LevelChannels::Current().Events();
  // The rope lives in the game scene, beside the level: the level hands it
  // to the money account and to the shop's pricing.
  auto* rope = Platform::Engine::Current().FindFirst<Game::Scripts::Play::RopeController>(true);
  level->ropeController = rope;
  auto* pricing = root.AddComponent<Game::Scripts::Play::CustomerPriceSetter>();
  pricing->ropeController = rope;
  level->customerPriceSetter = pricing;
  Platform::Ref<TovmarGame::Managers::Level> self(level);
  Listen(&root, &InputChannels::Current().onFirstTouch, [self] {
    if (self) self->OnFirstTouch();
  });
}

}  // namespace

void RegisterLevelTemplates(Platform::ResourceStore& store) {
  store.RegisterTemplate(kLevel1, Platform::Template{kLevel1, BuildLevel1});
}

}  // namespace Content
