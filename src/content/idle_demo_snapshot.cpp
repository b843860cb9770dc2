/*
 * Turns the running demo into JSON by searching the engine for its components and reading their
 * fields. Snapshot collects one section from each helper, and the helpers share the small naming
 * functions, so the same storage has the same name wherever it is mentioned. Definitions appear by
 * name and never as pointers, with an empty string for a missing one. Snapshot does not ask
 * IsActive itself: where no demo objects exist it gives nulls, empty lists and an empty object.
 * The keys keep the order in which they are added, because the type is ordered_json.
 */
#include "content/idle_demo_snapshot.h"

#include <string>

#include "content/idle_demo_layout.h"
#include "framework/utilities/unique_id.h"
#include "idle/buildings/crafter_building.h"
#include "idle/collectibles/collectible_manager.h"
#include "idle/inventory/idle_inventory.h"
#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "idle/slots/place_slot.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle/storages/player_storage.h"
#include "platform/core/engine.h"

namespace Content::IdleDemo {

namespace {

using namespace TovmarGame::IdleSystem;
using nlohmann::ordered_json;

template <class T>
std::vector<T*> All() {
  return Platform::Engine::Current().FindAll<T>(true);
}

std::string NameOf(const IdleItem* item) { return item ? item->name : std::string(); }

ordered_json Vec(const Platform::Vector3& v) { return ordered_json::array({v.x, v.y, v.z}); }

// There is no default case, so a compiler can warn when a new state is added. The empty string
// after the switch covers a value outside the enum.
const char* ProducerStateText(ProducerBuilding::State s) {
  switch (s) {
    case ProducerBuilding::State::Idle: return "Idle";
    case ProducerBuilding::State::Started: return "Started";
    case ProducerBuilding::State::Working: return "Working";
    case ProducerBuilding::State::Finished: return "Finished";
  }
  return "";
}

// Tests the concrete class from the top down, and the first match wins. A storage of another class
// is reported as plain "storage".
const char* StorageKind(const StorageBuilding* s) {
  if (dynamic_cast<const PlayerStorage*>(s)) return "player";
  if (dynamic_cast<const InputStorage*>(s)) return "input";
  if (dynamic_cast<const OutputStorage*>(s)) return "output";
  return "storage";
}

// Prefers the save id, so the sawmill's log rack is "sawmill.input". Without an id, or with an
// empty one, the object's own name is used. Buildings() uses this too, so its inputs and output
// can be matched with the ids in Storages().
std::string StorageName(const StorageBuilding* s) {
  const auto* id = s->GetComponent<TovmarGame::Utilities::UniqueId>();
  return id && !id->uniqueId.empty() ? id->uniqueId : s->gameObject()->name();
}

// Empty references are left out, so the list can be shorter than the vector. An item without a
// currency still counts and appears as an empty string.
ordered_json Items(const std::vector<Platform::Ref<ResourceItem>>& items) {
  ordered_json list = ordered_json::array();
  for (const auto& item : items)
    if (item) list.push_back(NameOf(item->currency));
  return list;
}

// A template, because a vector of pointers to a derived class does not convert to a vector of
// IdleItem pointers, while each single pointer does.
template <class T>
ordered_json Names(const std::vector<T*>& items) {
  ordered_json list = ordered_json::array();
  for (const T* item : items) list.push_back(NameOf(item));
  return list;
}

ordered_json Inventory(const IdleInventory& inventory) {
  ordered_json totals = ordered_json::object();
  // The name is the key, so two currencies with the same name would share one entry and the later
  // total would remain. The pointers in the list must not be null.
  for (const Currency* c : inventory.itemRefs.availableCurrencies) totals[c->name] = inventory.Total(c);
  return {{"totals", std::move(totals)},
          {"unlockedProducers", Names(inventory.state.unlockedProducers)},
          {"unlockedUpgrades", Names(inventory.state.unlockedUpgrades)},
          {"unlockedStorages", Names(inventory.state.unlockedStorages)},
          {"offlineSeconds", inventory.state.offlineSeconds}};
}

ordered_json Buildings() {
  // Starts as an array and not as a null value, so a yard without buildings gives [] here.
  ordered_json list = ordered_json::array();
  for (ProducerBuilding* b : All<ProducerBuilding>()) {
    ordered_json inputs = ordered_json::array();
    // Only crafters have input storages. For a plain producer such as the hut the cast gives null
    // and "inputs" stays an empty list.
    if (auto* crafter = dynamic_cast<CrafterBuilding*>(b))
      for (const auto& input : crafter->inputStorages)
        if (input) inputs.push_back(StorageName(input.get()));
    list.push_back({{"producer", NameOf(b->producer)},
                    {"active", b->gameObject()->activeInHierarchy()},
                    {"state", ProducerStateText(b->state())},
                    {"progress", b->progress()},
                    {"inputs", std::move(inputs)},
                    {"output", b->outputStorage ? StorageName(b->outputStorage.get()) : std::string()}});
  }
  return list;
}

ordered_json Storages() {
  ordered_json list = ordered_json::array();
  for (StorageBuilding* s : All<StorageBuilding>())
    list.push_back({{"id", StorageName(s)},
                    {"kind", StorageKind(s)},
                    {"active", s->gameObject()->activeInHierarchy()},
                    {"currency", NameOf(s->data.currency)},
                    {"count", s->ItemsCount()},
                    {"capacity", s->Capacity()},
                    {"items", Items(s->items)}});
  return list;
}

ordered_json Slots() {
  ordered_json list = ordered_json::array();
  for (PlaceSlot* slot : All<PlaceSlot>())
    list.push_back({{"id", slot->uniqueId},
                    {"producer", NameOf(slot->data.producer)},
                    {"state", ToString(slot->State())},
                    {"paidAmount", slot->data.paidAmount},
                    {"remaining", slot->data.RemainingAmount()}});
  return list;
}

ordered_json PlayerState() {
  for (IdlePlayer* player : All<IdlePlayer>()) {
    // The first player of type User is the one reported, and others are passed over. If there is
    // none, the function ends with a JSON null.
    if (player->type != IdlePlayer::Type::User) continue;
    const PlayerStorage* pack = player->storage.get();
    return {{"position", Vec(player->transform()->position())},
            {"facing", player->transform()->eulerAngles().y},
            {"visible", player->character && player->character->activeSelf()},
            {"count", pack ? pack->ItemsCount() : 0},
            {"capacity", pack ? pack->Capacity() : 0},
            {"stack", pack ? Items(pack->ItemsReadonly()) : ordered_json::array()}};
  }
  return nullptr;
}

}  // namespace

bool IsActive() {
  const Platform::Scene* scene = Platform::Engine::Current().activeScene();
  return scene && scene->name() == kSceneName;
}

ordered_json Snapshot() {
  ordered_json s = ordered_json::object();
  auto* inventory = Platform::Engine::Current().FindFirst<IdleInventory>(true);
  // A missing inventory becomes null, which tells it apart from an inventory whose totals are all
  // zero.
  s["inventory"] = inventory ? Inventory(*inventory) : ordered_json(nullptr);
  s["buildings"] = Buildings();
  s["storages"] = Storages();
  s["slots"] = Slots();
  s["player"] = PlayerState();
  auto* collectibles = Platform::Engine::Current().FindFirst<CollectibleManager>(true);
  ordered_json counts = ordered_json::object();
  if (collectibles)
    for (const CurrencyItem& c : collectibles->currencies) counts[ToString(c.type)] = c.amount;
  s["collectibles"] = std::move(counts);
  return s;
}

}  // namespace Content::IdleDemo
