#pragma once
// The hidden developer panel: the keypad page first, the home page with its
// views after the right password. Shown only on developer devices; the game
// is paused while either page is shown. Closing it returns to the keypad,
// so every opening asks for the password again.
//
// Owns: nothing but its links. Listens to: its load-level and close buttons
// (bound in the scene). Raises: the load-level and close taps to its
// listener (the menu manager).
#include "devpanel/editor_game_settings.h"
#include "devpanel/editor_home.h"
#include "devpanel/editor_login.h"
#include "levels/panels/panel.h"
#include "levels/panels/panel_listeners.h"

namespace TovmarGame::Editor {

class EditorPanel : public UI::Panel {
 public:
  Platform::Ref<EditorLogin> loginPage;
  Platform::Ref<EditorHome> homePage;
  Platform::Ref<EditorGameSettings> gameSettings;
  UI::ListenerRef<UI::IEditorPanel> listener;

  void Start() override;
  // Refused (and logged) on a device that is not a developer device.
  void Display() override;
  void Hide() override;

  void LoadLevelButtonTapped();
  void CloseButtonTapped();
  void TogglePage();
};

}  // namespace TovmarGame::Editor
