#include "levels/splash.h"

#include "platform/ui/ui_tweens.h"
#include "services/load_async_manager.h"

namespace TovmarGame::UI {

void Splash::Start() {
  Platform::Ref<Splash> self(this);
  Managers::LoadAsyncManager::Instance()->LoadSceneAsync(
      sceneToLoad, [self](float progress, bool, Platform::Scene*) {
        // The splash goes with its scene; a report after that is ignored.
        if (!self || !self->progressImage) return;
        Platform::UI::UITweens::FillAmount(self->progressImage.get(), progress, 0.1f);
      });
}

}  // namespace TovmarGame::UI
