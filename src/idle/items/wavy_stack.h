#pragma once
// The settings of a wave that runs through a carried stack (each item
// lagging `waveDelay` behind the one below, swaying `waveOffset` units).
// Content data only: no behaviour reads it yet.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace TovmarGame::IdleSystem {

class ResourceItem;

struct WavyStack {
  Platform::Ref<Platform::GameObject> slotContainer;
  float waveDelay = 10;
  float waveOffset = 1;
  int currentIndex = 0;
  std::vector<Platform::Ref<ResourceItem>> items;
};

}  // namespace TovmarGame::IdleSystem
