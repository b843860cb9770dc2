#pragma once
// The developer panel's home page: a set of views, one shown at a time,
// the first when the page opens. The game is paused while it is shown.
//
// Owns: which view is shown. Listens to: its tab buttons (bound in the
// scene, OnPageChange). Calls: the game manager's pause and resume.
#include <vector>

#include "devpanel/page.h"
#include "platform/core/component.h"

namespace TovmarGame::Editor {

class EditorHome : public Platform::Component {
 public:
  std::vector<Page> views;
  Platform::Ref<Platform::GameObject> activeView;

  // An index outside the views changes nothing.
  void OnPageChange(int index);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOnlyActiveView();
};

}  // namespace TovmarGame::Editor
