/*
 * Adds two independent extras to a scene that already has its buttons: a badge attached to an
 * existing purchase button, and a looping background sound on an object of its own. Each is only
 * assembled here, then left to the components placed on it.
 */
#include "content/presentation.h"

#include "content/palette.h"
#include "content/sound_bank.h"
#include "content/ui_builder.h"
#include "cutting/ambient_sound_controller.h"
#include "cutting/mask_sprite_controller.h"
#include "cutting/scaling_object.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/ui/automation.h"
#include "platform/ui/rect_transform.h"

namespace Content {

using namespace UIBuilder;

namespace {

constexpr float kAmbienceVolume = 0.35f;
// Headless runs have no synthesised sounds: a silent clip of the name still
// lets the recording output tell what played.
constexpr float kSilentAmbienceSeconds = 2.0f;

// A "+" badge centred on the add-coin card's corner, clear of its title.
void BuildBuyHint() {
  // The automation name belongs to a child of the button, so the badge is attached to that child's
  // parent. If either is absent, the error is logged and only the badge is skipped; the ambience
  // is still built.
  Platform::UI::RectTransform* buy = Platform::UI::FindByAutomationName("upgrade.AddCoin.buy");
  Platform::Transform* button = buy ? buy->transform()->parent() : nullptr;
  if (!button) {
    Platform::Log::Error("presentation: no add-coin button for the buy hint");
    return;
  }
  // Anchored to the top right corner with a central pivot, the badge has its centre 6 units inside
  // both edges. Being 64 wide, it reaches 32 - 6 = 26 units past them.
  GameObject* hint = MakeRect(button->gameObject(), "BuyHint", {1.0f, 1.0f}, {0.5f, 0.5f}, {-6, -6}, {64, 64});
  AddImage(hint, Palette::kGold)->sprite = "circle";
  AddText(MakeStretched(hint, "Plus"), "+", 56, Palette::kPanelDark);
  hint->AddComponent<Game::Scripts::Play::MaskSpriteController>();
  hint->AddComponent<Game::Scripts::Play::ScalingObject>();
}

void BuildShopAmbience(Platform::Scene& scene) {
  GameObject* go = scene.CreateGameObject("ShopAmbience");
  auto* source = go->AddComponent<Platform::AudioSource>();
  auto& clips = Platform::AudioSystem::Current().clips();
  source->clip = clips.Find(kShopAmbience);
  // The silent clip is registered only when the lookup finds nothing, so a real sound of that name
  // is kept.
  if (!source->clip) source->clip = clips.RegisterSilent(kShopAmbience, kSilentAmbienceSeconds);
  source->SetLoop(true);
  source->SetVolume(kAmbienceVolume);
  // This function does not start playback itself; it hands the configured source to the
  // controller.
  go->AddComponent<Game::Scripts::Play::AmbientSoundController>()->audioSource = source;
}

}  // namespace

void BuildPresentation(Platform::Scene& scene) {
  BuildBuyHint();
  BuildShopAmbience(scene);
}

}  // namespace Content
