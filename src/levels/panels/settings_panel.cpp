/*
 * Turns taps on the settings panel into stored player settings. Each switch tap writes to
 * PersistManager first and then draws what it reads back, so a switch shows the stored state and
 * not a copy kept here. Display redraws both switches and the slider, which picks up changes made
 * while the panel was hidden.
 */
#include "levels/panels/settings_panel.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "services/feedback_manager.h"
#include "services/persist_manager.h"

namespace TovmarGame::UI {

using Managers::FeedbackManager;
using Managers::PersistManager;

void SettingsPanel::Display() {
  if (animator) animator->SetTrigger(kOpenTrigger);
  // Refreshed before the base call activates the object, so the panel never appears with old
  // switch states.
  RefreshSwitches();
  Panel::Display();
}

void SettingsPanel::CloseButtonTapped() {
  if (animator) animator->SetTrigger(kCloseTrigger);
}

void SettingsPanel::IsFinishAnimation() {
  if (listener) listener->SettingsPanelCloseButtonTapped(this);
  FeedbackManager::Instance()->PlaySound();
}

void SettingsPanel::HapticButtonTapped() {
  PersistManager* settings = PersistManager::Instance();
  settings->SetHapticsEnabled(!settings->HapticsEnabled());
  ShowSwitch(hapticButtonImage, settings->HapticsEnabled());
  FeedbackManager::Instance()->PlaySound();
}

void SettingsPanel::SoundButtonTapped() {
  PersistManager* settings = PersistManager::Instance();
  settings->SetSoundsEnabled(!settings->SoundsEnabled());
  ShowSwitch(soundButtonImage, settings->SoundsEnabled());
  // Asked for after the flip, so the new sound setting is already stored when the request is made.
  FeedbackManager::Instance()->PlaySound();
}

void SettingsPanel::VolumeChanged(float volume) { PersistManager::Instance()->SetMasterVolume(volume); }

void SettingsPanel::RefreshSwitches() {
  const PersistManager* settings = PersistManager::Instance();
  ShowSwitch(hapticButtonImage, settings->HapticsEnabled());
  ShowSwitch(soundButtonImage, settings->SoundsEnabled());
  // Showing the stored volume is no change of it.
  if (volumeSlider) volumeSlider->SetValueWithoutNotify(settings->MasterVolume());
}

void SettingsPanel::ShowSwitch(Platform::UI::Image* image, bool on) {
  // An image without a child has no mark to switch, and GetChild(0) needs one.
  if (!image || image->transform()->childCount() == 0) return;
  // Inverted because the child marks "off": a setting that is on hides it.
  image->transform()->GetChild(0)->gameObject()->SetActive(!on);
}

}  // namespace TovmarGame::UI
