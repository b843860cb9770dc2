#pragma once
// The developer panel's keypad page: digits typed show as one "*" each; OK
// compares the entry with the password and moves to the home page when it
// matches. The game is paused while the page is shown.
//
// The password is a salted digest (a setting, DeveloperSettings); the
// entry is compared by digest, never logged or shown, and wiped from
// memory when OK is pressed or the page is hidden.
//
// Owns: the digits typed so far. Listens to: its keys, remove and OK
// buttons (bound in the scene). Calls: the game manager's pause and resume,
// the feedback manager's haptics, the menu manager's editor panel.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/services/password_digest.h"
#include "platform/ui/text.h"

namespace TovmarGame::Editor {

class EditorLogin : public Platform::Component {
 public:
  // How long the wrong-entry effect flashes, in real time (the game is paused).
  static constexpr float kWrongEffectSeconds = 0.25f;

  Platform::PasswordDigest password;
  Platform::Ref<Platform::UI::Text> virtualPassword;
  Platform::Ref<Platform::GameObject> wrongEffect;

  // Keys 0 to 9; anything else is no key of this keypad.
  void OnPressedKey(int number);
  void OnRemoveButton();
  void OnOkayButton();

  size_t typedDigits() const { return currentPassword.size(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearEntry();
  Platform::Routine ShowWrongEffect();

  std::string currentPassword;
};

}  // namespace TovmarGame::Editor
