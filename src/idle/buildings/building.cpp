/*
 * Raises a building's progress notifications and links them to its progress display. Awake
 * subscribes the display, the three progress methods raise the events, and OnDestroy removes the
 * subscriptions by the same owner, this.
 */
#include "idle/buildings/building.h"

#include "idle/ui/process_ui.h"

namespace TovmarGame::IdleSystem {

void Building::Awake() {
  if (!processUI) return;
  // The handlers keep this copy, so a processUI assigned after Awake receives nothing. Each
  // handler tests it before use.
  Platform::Ref<ProcessUI> display = processUI;
  OnBuildingProgressStarted.Subscribe([display](const Platform::Template*) {
    if (display) display->OnProgressStarted();
  }, this);
  OnBuildingProgressChanged.Subscribe([display](float progress) {
    if (display) display->OnProgressChanged(progress);
  }, this);
  OnBuildingProgressFinished.Subscribe([display](int count, bool isFull) {
    if (display) display->OnProgressFinished(count, isFull);
  }, this);
}

void Building::OnDestroy() {
  OnBuildingProgressStarted.UnsubscribeAll(this);
  OnBuildingProgressChanged.UnsubscribeAll(this);
  OnBuildingProgressFinished.UnsubscribeAll(this);
}

void Building::StartProgress(const Platform::Template* resourceItem) { OnBuildingProgressStarted.Raise(resourceItem); }

void Building::FinishProgress(int itemCount, bool isFull) { OnBuildingProgressFinished.Raise(itemCount, isFull); }

void Building::ChangeProgress(float progress) { OnBuildingProgressChanged.Raise(progress); }

}  // namespace TovmarGame::IdleSystem
