#pragma once
// The base of every idle building: the three progress notifications a
// progress display follows, the offline items to restore, and the steps
// each kind overrides.
//
// Owns: the notifications and the offline count. Listens to: nothing.
// Raises: OnBuildingProgressStarted / Changed / Finished as the building
// works, onOfflineStorageLoaded once its offline items are back. A
// progress display set in `processUI` is subscribed for the building's
// life.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace Platform {
struct Template;
}

namespace TovmarGame::IdleSystem {

class ProcessUI;

class Building : public Platform::Component {
 public:
  Platform::Ref<ProcessUI> processUI;
  // Bought during this run: it has no offline items to restore.
  bool isRecentlyActivate = false;
  float offlineItemCount = 0;
  Platform::Event<> onOfflineStorageLoaded;
  // A cycle started; the template of the item it makes.
  Platform::Event<const Platform::Template*> OnBuildingProgressStarted;
  // Work stopped or finished: the items held, and whether that is full.
  Platform::Event<int, bool> OnBuildingProgressFinished;
  Platform::Event<float> OnBuildingProgressChanged;  // 0 to 1

  void Awake() override;
  void OnDestroy() override;

  virtual void StartProgress(const Platform::Template* resourceItem);
  virtual void FinishProgress(int itemCount, bool isFull);
  virtual void ChangeProgress(float progress);
  virtual void LoadOfflineItems() {}

 protected:
  Building() = default;
};

}  // namespace TovmarGame::IdleSystem
