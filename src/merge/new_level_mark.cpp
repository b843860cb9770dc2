/*
 * Watches the grid's highest level once a frame and celebrates a rise if a merge has been reported
 * since the last mark. The merge event only sets a flag; LateUpdate compares levels and calls
 * Mark, which plays the sound and animates one label.
 */
#include "merge/new_level_mark.h"

#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/text_mesh.h"
#include "services/sound_manager.h"

namespace Game::Scripts::Play {

using Platform::Tweens;

void NewLevelMark::Start() {
  if (const SlotGridGenerator* g = grid.get()) _best = g->MaxIndex();
  SlotGridGenerator::OnMergeItem.Subscribe([this] { _merged = true; }, this);
}

void NewLevelMark::OnDestroy() { SlotGridGenerator::OnMergeItem.UnsubscribeAll(this); }

void NewLevelMark::LateUpdate() {
  const SlotGridGenerator* g = grid.get();
  if (!g) return;
  const int level = g->MaxIndex();
  if (level <= _best) return;
  // Raised before the merge test, so levels restored without a merge still become the mark to
  // beat.
  _best = level;
  if (!_merged) return;
  _merged = false;
  Mark(level);
}

void NewLevelMark::Mark(int level) {
  ++_marked;
  TovmarGame::Managers::SoundManager::Instance()->PlaySound("payment");
  PipeSpawner* s = spawner.get();
  if (!s) return;
  for (const auto& pipe : s->addedPipes) {
    // Pipes of another level or type are passed over, and so are those without a usable label; the
    // first match is animated and ends the search.
    if (!pipe || pipe->coinIndex != level || pipe->coinType != CoinType::Normal) continue;
    CoinWrapper* coin = pipe->ReturnFirstItem();
    if (!coin || level < 0 || level >= static_cast<int>(coin->coinObjectList.size())) continue;
    Platform::GameObject* look = coin->coinObjectList[static_cast<size_t>(level)].get();
    auto* label = look ? look->GetComponentInChildren<Platform::UI::TextMesh>(true) : nullptr;
    if (!label) continue;
    Platform::Transform* t = label->transform();
    const Platform::Vector3 rest = t->localScale();
    Tweens::Scale(t, rest * kSwell, kSwellSeconds).SetEase(Platform::Ease::OutBack);
    // Both tweens are queued at once, so the delay must cover the swell and the hold: 0.25 + 1.0 =
    // 1.25 s, ending at 1.65 s at the scale read before the swell.
    Tweens::Scale(t, rest, kShrinkSeconds).SetDelay(kSwellSeconds + kHoldSeconds);
    return;
  }
}

}  // namespace Game::Scripts::Play
