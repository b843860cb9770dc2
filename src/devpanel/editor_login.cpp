/*
 * Collects keypad digits, checks them against the digest and on a match has the panel swap its
 * pages. The entry and its row of stars grow and shrink together, and both are emptied by OK and
 * by hiding the page. Enabling and disabling the page pause and resume the game.
 */
#include "devpanel/editor_login.h"

#include <openssl/crypto.h>

#include "devpanel/editor_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "services/menu_manager.h"

namespace TovmarGame::Editor {

namespace {
using Managers::FeedbackManager;
using Managers::GameManager;
}  // namespace

void EditorLogin::OnPressedKey(int number) {
  if (number < 0 || number > 9) return;
  currentPassword.push_back(static_cast<char>('0' + number));
  if (virtualPassword) virtualPassword->text.push_back('*');
  FeedbackManager::Instance()->OnEnemyKill();
}

void EditorLogin::OnRemoveButton() {
  if (currentPassword.empty()) return;
  currentPassword.back() = '\0';
  currentPassword.pop_back();
  if (virtualPassword && !virtualPassword->text.empty()) virtualPassword->text.pop_back();
  FeedbackManager::Instance()->OnEnemyKill();
}

void EditorLogin::OnOkayButton() {
  const bool right = password.Matches(currentPassword);
  // Cleared after the check but before either outcome, so a wrong entry starts again from nothing
  // and a right one is gone before the pages swap.
  ClearEntry();
  if (!right) {
    FeedbackManager::Instance()->OnLevelFail();
    if (wrongEffect) StartCoroutine(ShowWrongEffect());
    return;
  }
  // The cast gives null when the menu manager's panel is absent or of another type, and then no
  // page changes.
  if (auto* panel = dynamic_cast<EditorPanel*>(Managers::MenuManager::Instance()->EditorPanel())) panel->TogglePage();
  FeedbackManager::Instance()->OnEnemyKill();
}

void EditorLogin::OnEnable() { GameManager::Instance()->PauseGame(); }

void EditorLogin::OnDisable() {
  ClearEntry();
  // Switched off here as well, so a page hidden in mid-flash does not depend on the routine to
  // hide the effect.
  if (wrongEffect) wrongEffect->SetActive(false);
  // A scene on its way out resumes nothing (and must not make a new manager).
  if (!gameObject()->scene()->unloading()) GameManager::Instance()->ResumeGame();
}

// The digits do not linger in memory once they have been checked.
void EditorLogin::ClearEntry() {
  // Runs before clear(), while size() still covers the digits. An ordinary overwrite of memory
  // about to be dropped may be optimised away; OPENSSL_cleanse is made not to be.
  if (!currentPassword.empty()) OPENSSL_cleanse(currentPassword.data(), currentPassword.size());
  currentPassword.clear();
  if (virtualPassword) virtualPassword->text.clear();
}

Platform::Routine EditorLogin::ShowWrongEffect() {
  wrongEffect->SetActive(true);
  co_await Platform::WaitForSecondsRealtime(kWrongEffectSeconds);
  // Checked again because the effect's object may have gone during the wait.
  if (wrongEffect) wrongEffect->SetActive(false);
}

}  // namespace TovmarGame::Editor
