/*
 * Switches areas by setting isTop before raising the event, so a listener that asks IsTopShown
 * gets the new area, then schedules the delayed event by name. Awake binds those names to their
 * methods.
 */
#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

void SceneChanger::Awake() {
  TovmarGame::Singleton<SceneChanger>::Awake();
  RegisterMethod(DelayedTopSceneName, [this] { DelayedTopScene(); });
  RegisterMethod(DelayedBottomSceneName, [this] { DelayedBottomScene(); });
}

void SceneChanger::OnGetBottom() {
  isTop = false;
  CancelInvoke(DelayedTopSceneName);
  OnGetBottomScene.Raise();
  Invoke(DelayedBottomSceneName, DelayedBottomSceneSeconds);
}

void SceneChanger::OnGetTop() {
  isTop = true;
  CancelInvoke(DelayedBottomSceneName);
  OnGetTopScene.Raise();
  Invoke(DelayedTopSceneName, DelayedTopSceneSeconds);
}

}  // namespace Game::Scripts::Play
