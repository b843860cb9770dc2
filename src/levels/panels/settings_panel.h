#pragma once
// The settings panel: the sound and haptics switches, the master volume
// slider and the close button.
// Opening and closing play the panel's animation; the close takes effect
// (the listener is told) only when the close animation ends.
//
// Owns: nothing. Reads and flips: the player's switches; reads and sets the
// master volume (PersistManager).
// Raises: the close to its listener, from IsFinishAnimation.
#include "levels/panels/panel.h"
#include "levels/panels/panel_listeners.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace TovmarGame::UI {

class SettingsPanel : public Panel {
 public:
  static constexpr const char* kOpenTrigger = "Open";
  static constexpr const char* kCloseTrigger = "Close";

  // Each switch image's first child is the "off" mark.
  Platform::Ref<Platform::UI::Image> hapticButtonImage;
  Platform::Ref<Platform::UI::Image> soundButtonImage;
  Platform::Ref<Platform::UI::Slider> volumeSlider;
  Platform::Ref<Platform::Animator> animator;
  ListenerRef<ISettingsPanel> listener;

  void Display() override;
  void CloseButtonTapped();
  // The end of the close animation.
  void IsFinishAnimation();
  void HapticButtonTapped();
  void SoundButtonTapped();
  // The slider moved: the new master volume, 0 to 1.
  void VolumeChanged(float volume);

 private:
  static void ShowSwitch(Platform::UI::Image* image, bool on);
  void RefreshSwitches();
};

}  // namespace TovmarGame::UI
