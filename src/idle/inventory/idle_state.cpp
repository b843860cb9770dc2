/*
 * Turns the inventory state into JSON text and back, and holds the basic operations on its totals.
 * In memory the state points at catalogue items; the text carries their names, so loading looks
 * each name up in the ItemRefs it is given. Reading is lenient: bad entries are skipped or
 * replaced by a default, and text that is not a JSON object makes it return false.
 */
#include "idle/inventory/idle_state.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace TovmarGame::IdleSystem {

namespace {

using nlohmann::json;

template <class T>
json Names(const std::vector<T*>& items) {
  json list = json::array();
  for (const T* item : items)
    if (item) list.push_back(item->name);
  return list;
}

void Forget(const char* what, const std::string& name) {
  Platform::Log::Warning(std::string("idle: saved ") + what + " '" + name + "' is not in the catalogue; dropped");
}

template <class T, class Find>
std::vector<T*> Resolve(const json& names, const char* what, Find find) {
  // Keeps the saved order, which matters because the inventory applies producers and upgrades in
  // list order. A value that is not a list gives an empty result, and entries that are not text
  // are passed over.
  std::vector<T*> out;
  if (!names.is_array()) return out;
  for (const json& n : names) {
    if (!n.is_string()) continue;
    T* item = find(n.get<std::string>());
    if (!item) {
      Forget(what, n.get<std::string>());
      continue;
    }
    // Each item is listed once: the inventory applies an upgrade's perks for every entry, so a
    // repeated name would count them twice.
    if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
  }
  return out;
}

}  // namespace

IdleState IdleState::DefaultState(const ItemRefs&) { return IdleState{}; }

void IdleState::ClearAll() {
  currencyTotals.clear();
  unlockedProducers.clear();
  unlockedUpgrades.clear();
  unlockedStorages.clear();
  offlineTimeString.clear();
  offlineSeconds = 0;
}

// Null means the currency has no entry, which the inventory's requirement and payment checks treat
// differently from a total of 0. The pointer leads into currencyTotals itself, so a write through
// it changes the state.
float* IdleState::FindTotal(const Currency* currency) {
  for (auto& [c, total] : currencyTotals)
    if (c == currency) return &total;
  return nullptr;
}

const float* IdleState::FindTotal(const Currency* currency) const {
  // The cast only lets both overloads share one search, which writes nothing itself.
  return const_cast<IdleState*>(this)->FindTotal(currency);
}

void IdleState::SetTotal(Currency* currency, float total) {
  if (float* existing = FindTotal(currency)) {
    *existing = total;
    return;
  }
  currencyTotals.emplace_back(currency, total);
}

std::string IdleState::ToJsonText() const {
  json totals = json::array();
  for (const auto& [currency, total] : currencyTotals)
    if (currency) totals.push_back({{"currency", currency->name}, {"amount", total}});
  const json j = {{"currencyTotals", std::move(totals)},
                  {"unlockedProducers", Names(unlockedProducers)},
                  {"unlockedUpgrades", Names(unlockedUpgrades)},
                  {"unlockedStorages", Names(unlockedStorages)},
                  {"offlineTimeString", offlineTimeString},
                  {"offlineSeconds", offlineSeconds}};
  return j.dump();
}

bool IdleState::FromJsonText(const std::string& text, const ItemRefs& refs, IdleState& out, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "the saved idle state is not a JSON object";
    return false;
  }
  // Filled apart from out and moved there at the end, so that a failed read leaves the caller's
  // state as it was.
  IdleState state;
  if (auto it = j.find("currencyTotals"); it != j.end() && it->is_array()) {
    for (const json& entry : *it) {
      if (!entry.is_object() || !entry.contains("currency") || !entry["currency"].is_string()) continue;
      const std::string name = entry["currency"].get<std::string>();
      Currency* currency = refs.FindCurrency(name);
      if (!currency) {
        Forget("currency", name);
        continue;
      }
      const json& amount = entry.value("amount", json(0));
      // An amount of -4, "12" as text or none at all becomes 0, yet the currency still gets its
      // entry. If a currency appears twice, the later amount wins.
      const double value = amount.is_number() ? amount.get<double>() : 0.0;
      // A total is never negative nor anything but a number.
      state.SetTotal(currency, std::isfinite(value) && value > 0 ? static_cast<float>(value) : 0.0f);
    }
  }
  // A list missing from the save reads as empty, so the rest can still be loaded.
  state.unlockedProducers = Resolve<Producer>(j.value("unlockedProducers", json::array()), "producer",
                                              [&](const std::string& n) { return refs.FindProducer(n); });
  state.unlockedUpgrades = Resolve<Upgrade>(j.value("unlockedUpgrades", json::array()), "upgrade",
                                            [&](const std::string& n) { return refs.FindUpgrade(n); });
  state.unlockedStorages = Resolve<Storage>(j.value("unlockedStorages", json::array()), "storage",
                                            [&](const std::string& n) { return refs.FindStorage(n); });
  if (auto it = j.find("offlineTimeString"); it != j.end() && it->is_string())
    state.offlineTimeString = it->get<std::string>();
  // A negative count becomes 0. LoadState replaces this number whenever the saved time can be
  // read.
  if (auto it = j.find("offlineSeconds"); it != j.end() && it->is_number_integer())
    state.offlineSeconds = std::max(0, it->get<int>());
  out = std::move(state);
  return true;
}

}  // namespace TovmarGame::IdleSystem
