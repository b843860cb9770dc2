/*
 * Takes a build site from invisible, through unlocked and being paid for, to producing. The
 * inventory's unlock event opens the site, a carrier entering the trigger starts a repeating Tick
 * that takes items as payment, and the last payment shows the building. The state and the amount
 * paid live in the slot's data, which is loaded at Start and saved on pause and quit; the refresh
 * methods derive the visible objects from it.
 */
#include "idle/slots/place_slot.h"

#include <cmath>

#include "idle/buildings/construction_building.h"
#include "idle/buildings/producer_building.h"
#include "idle/inventory/idle_inventory.h"
#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "idle/storages/player_storage.h"
#include "idle/ui/construction_ui.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/tween_manager.h"
#include "platform/physics/collider.h"
#include "platform/services/progress_stores.h"

namespace TovmarGame::IdleSystem {

void PlaceSlot::Awake() {
  // InvokeRepeating and CancelInvoke find the method by this name, so the strings must match.
  RegisterMethod("Tick", [this] { Tick(); });
  IdleInventory::Instance()->events.onUnlockProducer.Subscribe([this](Producer* p) { OnUnlockProducer(p); }, this);
  _subscribed = true;
}

void PlaceSlot::OnDestroy() {
  // The inventory may already be gone when the whole scene goes.
  if (!_subscribed) return;
  if (auto* inventory = Platform::Engine::Current().FindFirst<IdleInventory>(true))
    inventory->events.onUnlockProducer.UnsubscribeAll(this);
}

void PlaceSlot::Start() {
  // A slot without an id is neither loaded nor saved, so it starts from its content data each
  // time. An empty text means nothing has been saved yet.
  if (!uniqueId.empty()) {
    const std::string text = Platform::Services::Saves().Load<std::string>(uniqueId, "", SaveFile);
    if (!text.empty() && !PlaceSlotData::FromJsonText(text, IdleInventory::Instance()->itemRefs, data))
      Platform::Log::Error("idle: the saved slot '" + uniqueId + "' is unreadable; it starts afresh");
  }
  RefreshContainer();
  RefreshSign();
}

// Mobile systems may end a paused app without a quit callback, so progress is saved here as well.
void PlaceSlot::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void PlaceSlot::OnApplicationQuit() { Save(); }

void PlaceSlot::Save() {
  if (uniqueId.empty()) return;
  if (!Platform::Services::Saves().Save(uniqueId, data.ToJsonText(), SaveFile))
    Platform::Log::Error("idle: the slot '" + uniqueId + "' could not be saved");
}

// Updates the objects but not the sign; a caller that needs a fresh amount also calls RefreshSign.
void PlaceSlot::SetState(PlaceSlotState state) {
  data.state = state;
  RefreshContainer();
}

// Hiding is immediate; showing grows the object from nothing to full size in a quarter of a
// second.
void PlaceSlot::ShowAnimated(Platform::GameObject* go, bool show) {
  if (!go) return;
  if (!show) {
    go->SetActive(false);
    return;
  }
  // Refreshes repeat for the same state, and an object already showing must not replay its growth.
  if (go->activeSelf()) return;
  go->SetActive(true);
  go->transform()->SetLocalScale({0, 0, 0});
  Platform::Tweens::Scale(go->transform(), 1.0f, 0.25f).SetEase(Platform::Ease::OutBack);
}

void PlaceSlot::RefreshContainer() {
  const PlaceSlotState s = data.state;
  if (container) container->SetActive(s == PlaceSlotState::Unlocked || s == PlaceSlotState::Producing);
  if (constructionBuilding) ShowAnimated(constructionBuilding->gameObject(), s == PlaceSlotState::Unlocked);
  // The building is made once, whatever the state, so that Tick can find the producer inside it
  // before it is shown.
  if (!_nextVisibleObject && data.producer && data.producer->prefab) {
    Platform::Transform* parent = container ? container->transform() : transform();
    Platform::GameObject* made =
        Platform::Instantiate(*data.producer->prefab, transform()->position(), transform()->rotation(), parent);
    // Hidden at once: it shows with its own animation once paid for.
    made->SetActive(false);
    _nextVisibleObject = made;
  }
  if (_nextVisibleObject) ShowAnimated(_nextVisibleObject.get(), s == PlaceSlotState::Producing);
}

void PlaceSlot::RefreshSign() {
  if (!constructionBuilding || !constructionBuilding->constructionUI) return;
  ConstructionUI* sign = constructionBuilding->constructionUI.get();
  // The cast drops the fraction, so 12.7 remaining reads 12; the lower bound keeps an overpaid
  // slot from showing a negative number.
  sign->SetText(std::to_string(static_cast<long long>(std::max(0.0f, data.RemainingAmount()))));
  if (data.producer && data.producer->cost.currency) sign->SetSprite(&data.producer->cost.currency->sprite);
}

void PlaceSlot::OnUnlockProducer(Producer* producer) {
  // A slot already built never goes back to being a site.
  if (producer != data.producer || data.state != PlaceSlotState::Invisible) return;
  SetState(PlaceSlotState::Unlocked);
  RefreshSign();
}

void PlaceSlot::OnTriggerEnter(Platform::Collider* other) {
  auto* player = other->gameObject()->GetComponent<IdlePlayer>();
  if (!player || data.state != PlaceSlotState::Unlocked) return;
  // A carrier who arrives with nothing starts no timer, and has to enter again once it has items.
  if (!player->storage || player->storage->ItemsCount() == 0) return;
  _idlePlayer = player;
  // Cancelling first keeps a second entry from running two timers and paying at double rate. The
  // latest carrier to enter becomes the one who pays.
  CancelInvoke("Tick");
  InvokeRepeating("Tick", tickTimer, tickTimer);
}

void PlaceSlot::OnTriggerExit(Platform::Collider* other) {
  if (!other->gameObject()->GetComponent<IdlePlayer>()) return;
  _idlePlayer = nullptr;
  CancelInvoke("Tick");
}

// Takes at most one item per call, each worth one unit. When the carrier has no matching item,
// nothing is paid and the timer keeps running. A slot with nothing left to pay completes without
// taking an item.
void PlaceSlot::Tick() {
  if (!_idlePlayer || data.state != PlaceSlotState::Unlocked) return;
  const Currency* price = data.producer ? data.producer->cost.currency : nullptr;
  if (data.RemainingAmount() > 0 && _idlePlayer->storage) {
    if (ResourceItem* item = _idlePlayer->storage->TakeLastItem(price)) {
      // Counted before the item's visual handling, so a save made meanwhile already includes the
      // payment.
      data.paidAmount += 1;
      RefreshSign();
      if (constructionBuilding) constructionBuilding->TakeItemAndDestroy(item, nullptr);
      else item->Delete();
    }
  }
  // Checked again after the payment, so the tick that pays the last unit also completes the slot.
  if (data.RemainingAmount() > 0) return;
  // The flag is set before SetState activates the building, so it is already in place when the
  // building appears.
  if (_nextVisibleObject)
    if (auto* producer = _nextVisibleObject->GetComponentInChildren<ProducerBuilding>(true))
      producer->isRecentlyActivate = true;
  SetState(PlaceSlotState::Producing);
  CancelInvoke("Tick");
  _idlePlayer = nullptr;
}

}  // namespace TovmarGame::IdleSystem
