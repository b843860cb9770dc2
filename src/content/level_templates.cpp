#include "content/level_templates.h"

#include "content/game_services.h"
#include "content/level_channels.h"
#include "levels/level.h"
#include "platform/core/game_object.h"
#include "platform/scenes/resource_store.h"

namespace Content {

namespace {

void BuildLevel1(Platform::GameObject& root) {
  auto* level = root.AddComponent<TovmarGame::Managers::Level>();
  level->levelEvents = LevelChannels::Current().Events();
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
