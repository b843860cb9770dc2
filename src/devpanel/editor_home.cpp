#include "devpanel/editor_home.h"

#include "platform/core/scene.h"
#include "services/game_manager.h"

namespace TovmarGame::Editor {

void EditorHome::OnEnable() {
  if (!views.empty()) activeView = views.front().view;
  Managers::GameManager::Instance()->PauseGame();
  ShowOnlyActiveView();
}

// A scene on its way out resumes nothing (and must not make a new manager).
void EditorHome::OnDisable() {
  if (!gameObject()->scene()->unloading()) Managers::GameManager::Instance()->ResumeGame();
}

void EditorHome::OnPageChange(int index) {
  if (index < 0 || static_cast<size_t>(index) >= views.size()) return;
  activeView = views[static_cast<size_t>(index)].view;
  ShowOnlyActiveView();
}

// Every view hidden first, so a view that is also the active one ends shown.
void EditorHome::ShowOnlyActiveView() {
  for (const Page& page : views)
    if (page.view) page.view->SetActive(false);
  if (activeView) activeView->SetActive(true);
}

}  // namespace TovmarGame::Editor
