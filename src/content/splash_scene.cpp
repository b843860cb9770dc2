/*
 * Builds the loading screen: a manager for asynchronous loading, a canvas with backdrop and title,
 * and a progress bar. The bar's fill image and the scene to load are handed to the Splash
 * component.
 */
#include "content/splash_scene.h"

#include "content/palette.h"
#include "content/scenes.h"
#include "content/ui_builder.h"
#include "levels/splash.h"
#include "services/load_async_manager.h"

namespace Content {

using namespace UIBuilder;

void BuildSplashScene(Platform::Scene& scene) {
  scene.CreateGameObject("LoadAsyncManager")->AddComponent<TovmarGame::Managers::LoadAsyncManager>();

  GameObject* canvas = MakeCanvas(scene, "SplashCanvas");
  AddImage(MakeStretched(canvas, "Background"), Palette::kBackdrop);
  AddText(MakeRect(canvas, "Title", {0.5f, 0.6f}, {0, 0}, {900, 200}), "slicemint", 120, Palette::kMint);

  GameObject* bar = MakeRect(canvas, "ProgressBack", {0.5f, 0.3f}, {0, 0}, {700, 36});
  AddImage(bar, Palette::kPanelDark);
  GameObject* fill = MakeStretched(bar, "ProgressFill");
  auto* fillImage = AddImage(fill, Palette::kMint);
  fillImage->type = Platform::UI::Image::Type::Filled;
  fillImage->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
  // A horizontally filled image shows only this fraction of its width, so at 0 just the dark bar
  // is visible.
  fillImage->SetFillAmount(0);

  auto* splash = canvas->AddComponent<TovmarGame::UI::Splash>();
  splash->progressImage = fillImage;
  splash->sceneToLoad = kGameScene;
}

}  // namespace Content
