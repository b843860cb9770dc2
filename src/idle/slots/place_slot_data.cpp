/*
 * Turns a place slot's record into JSON text and back, and derives its price from the producer.
 * The producer is written by name and looked up again on reading, where only usable fields replace
 * what the record holds.
 */
#include "idle/slots/place_slot_data.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace TovmarGame::IdleSystem {

using nlohmann::json;

const char* ToString(PlaceSlotState state) {
  switch (state) {
    case PlaceSlotState::Invisible: return "Invisible";
    case PlaceSlotState::Unlocked: return "Unlocked";
    case PlaceSlotState::Producing: return "Producing";
  }
  return "";
}

// The fraction is dropped, so a cost of 12.9 gives a price of 12; without a producer the price is
// 0.
float PlaceSlotData::Price() const { return producer ? std::trunc(producer->cost.amount) : 0.0f; }

std::string PlaceSlotData::ToJsonText() const {
  json j = {{"state", static_cast<int>(state)}, {"paidAmount", paidAmount}};
  j["producer"] = producer ? json(producer->name) : json(nullptr);
  return j.dump();
}

bool PlaceSlotData::FromJsonText(const std::string& text, const ItemRefs& refs, PlaceSlotData& out) {
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  if (auto it = j.find("state"); it != j.end() && it->is_number_integer()) {
    const int s = it->get<int>();
    // A number outside 0 to 2 keeps the current state, so the cast yields a declared enumerator.
    if (s >= 0 && s <= static_cast<int>(PlaceSlotState::Producing)) out.state = static_cast<PlaceSlotState>(s);
  }
  if (auto it = j.find("paidAmount"); it != j.end() && it->is_number()) {
    const double paid = it->get<double>();
    // A stored -5 becomes 0, whereas a missing field keeps the current amount.
    out.paidAmount = std::isfinite(paid) && paid > 0 ? static_cast<float>(paid) : 0.0f;
  }
  if (auto it = j.find("producer"); it != j.end() && it->is_string())
    if (Producer* p = refs.FindProducer(it->get<std::string>())) out.producer = p;
  return true;
}

}  // namespace TovmarGame::IdleSystem
