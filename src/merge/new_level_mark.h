#pragma once
// Marks a new highest coin level: when a merge brings a level the grid has
// not held since the scene started, the new coin's face label swells for a
// moment and "payment" plays. The saved coins coming back at start raise
// the highest level too, but no merge brought them: they pass unmarked.
//
// Owns: the highest level seen. Listens to: SlotGridGenerator::OnMergeItem
// from its start until it is destroyed. Reads: the grid's MaxIndex and the
// spawner's pipes. Plays "payment" through the SoundManager.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class PipeSpawner;
class SlotGridGenerator;

class NewLevelMark : public Platform::Component {
 public:
  static constexpr float kSwell = 2.2f;
  static constexpr float kSwellSeconds = 0.25f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 0.4f;

  Platform::Ref<SlotGridGenerator> grid;
  Platform::Ref<PipeSpawner> spawner;

  int Marked() const { return _marked; }  // levels marked so far

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Mark(int level);

  int _best = -1;
  bool _merged = false;
  int _marked = 0;
};

}  // namespace Game::Scripts::Play
