/*
 * Shows or hides a list of objects as SceneChanger's events arrive. Which pair of events is used
 * comes from two virtual getters, so the delayed class overrides those alone and shares the rest.
 */
#include "shop/change_scene_object.h"

#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

void ChangeSceneObject::Start() {
  // The game always starts on top.
  SetItemsActive(IsTop);
  BottomNotification().Subscribe([this] { OnGetBottomScene(); }, this);
  TopNotification().Subscribe([this] { OnGetTopScene(); }, this);
}

// Goes through the same getters as Start, so the subscriptions are removed from the very events
// they were made on.
void ChangeSceneObject::OnDestroy() {
  BottomNotification().UnsubscribeAll(this);
  TopNotification().UnsubscribeAll(this);
}

// With IsTop false the callers pass the opposite value, so those objects start hidden and appear
// at the bottom.
void ChangeSceneObject::SetItemsActive(bool active) {
  for (const auto& item : ChangeActiveItems)
    if (Platform::GameObject* go = item.get()) go->SetActive(active);
}

Platform::Event<>& ChangeSceneObject::TopNotification() { return SceneChanger::OnGetTopScene; }
Platform::Event<>& ChangeSceneObject::BottomNotification() { return SceneChanger::OnGetBottomScene; }
Platform::Event<>& ChangeSceneDelayedObject::TopNotification() { return SceneChanger::OnDelayedTopScene; }
Platform::Event<>& ChangeSceneDelayedObject::BottomNotification() { return SceneChanger::OnDelayedBottomScene; }

}  // namespace Game::Scripts::Play
