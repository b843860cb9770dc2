#pragma once
// A place slot's saved record: its state, how much of its producer's price
// the player has paid in, and the producer it builds.
#include <string>

#include "idle/inventory/item_refs.h"

namespace TovmarGame::IdleSystem {

enum class PlaceSlotState { Invisible = 0, Unlocked = 1, Producing = 2 };

const char* ToString(PlaceSlotState state);

struct PlaceSlotData {
  PlaceSlotState state = PlaceSlotState::Invisible;
  float paidAmount = 0;
  Producer* producer = nullptr;

  // The price is the whole part of the producer's cost, as the inventory
  // charges it, so that paying in whole items reaches exactly 0.
  float Price() const;
  float RemainingAmount() const { return Price() - paidAmount; }

  std::string ToJsonText() const;
  // Reads a saved record over `out`; a producer the catalogue no longer
  // has keeps the current one. False when the text is not a record.
  static bool FromJsonText(const std::string& text, const ItemRefs& references, PlaceSlotData& out);
};

}  // namespace TovmarGame::IdleSystem
