#include "cutting/pipe_spawner.h"

#include <algorithm>
#include <array>

#include "cutting/coin_wrapper.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_event_controller.h"
#include "merge/merge_process_controller.h"
#include "persistence/save_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/progress_stores.h"

namespace Game::Scripts::Play {

namespace {
constexpr std::string_view kAddedItemPrefix = "added items ";
}  // namespace

std::string PipeSpawner::AddedItemId(int position) { return std::string(kAddedItemPrefix) + std::to_string(position); }

void PipeSpawner::Start() {
  IncrementalEventController::OnAddCoin.Subscribe([this] { SetMergeCondition(); }, this);
}

void PipeSpawner::OnDestroy() { IncrementalEventController::OnAddCoin.UnsubscribeAll(this); }

void PipeSpawner::DropDeadPipes() {
  std::erase_if(addedPipes, [](const Platform::Ref<PipeWrapperMovement>& p) { return !p; });
}

Platform::Transform* PipeSpawner::CreateCustomPipe(int spawnIndex, bool isMerge, CoinType coinType) {
  if (!spawnPrefab) return nullptr;
  Platform::GameObject* copy = Platform::Instantiate(spawnPrefab);
  auto* pipe = copy->GetComponentInChildren<PipeWrapperMovement>(true);
  if (!pipe) {
    Platform::DestroyImmediate(copy);
    return nullptr;
  }
  if (isMerge) {
    StartCoroutine(MergeHideRoutine(copy));
    _mergedLevelToCome = -1;  // in the line from now on
  }
  pipe->SetOwner(this, copy);
  pipe->coinIndex = spawnIndex;
  addedPipes.push_back(pipe);
  pipe->coinType = coinType;
  pipe->CalculateFirstItem();
  return pipe->transform();
}

Platform::Routine PipeSpawner::MergeHideRoutine(Platform::Ref<Platform::GameObject> copy) {
  // The merge animation shows the pipe again when it reaches it.
  if (copy) copy->SetActive(false);
  co_await Platform::WaitForSeconds(1.0f);
}

bool PipeSpawner::HasThreeOfALevel(bool normalOnly, int& level) const {
  // Levels in the order they first appear in the line; each level once, so
  // there are never more than the levels (asked after every landed coin).
  std::array<std::pair<int, int>, kCoinLevelCount> counts{};
  size_t seen = 0;
  for (const auto& pipe : addedPipes) {
    if (!pipe || (normalOnly && pipe->coinType != CoinType::Normal)) continue;
    // No coin above the last level (nor above the superior coin's level).
    if (pipe->coinIndex < 0 || pipe->coinIndex + 1 >= kCoinLevelCount) continue;
    const auto end = counts.begin() + static_cast<std::ptrdiff_t>(seen);
    auto it = std::find_if(counts.begin(), end, [&](const auto& c) { return c.first == pipe->coinIndex; });
    if (it == end)
      counts[seen++] = {pipe->coinIndex, 1};
    else
      ++it->second;
  }
  for (size_t i = 0; i < seen; ++i) {
    const auto& [lvl, count] = counts[i];
    if (count >= 3) {
      level = lvl;
      return true;
    }
  }
  level = -1;
  return false;
}

void PipeSpawner::SetMergeCondition() {
  int level = -1;
  MergeProcessController::Instance()->CheckCondition(HasThreeOfALevel(false, level));
}

std::pair<bool, int> PipeSpawner::CheckMerge() {
  SetMergeCondition();
  int level = -1;
  const bool found = HasThreeOfALevel(true, level);
  MergeProcessController::Instance()->CheckCondition(found);
  return {found, found ? level : -1};
}

void PipeSpawner::MergeDeleteItem(int index) {
  DropDeadPipes();
  std::vector<Platform::Ref<PipeWrapperMovement>> taken;
  for (const auto& pipe : addedPipes) {
    if (taken.size() == 3) break;
    if (pipe->coinIndex == index) taken.push_back(pipe);
  }
  for (auto& ref : taken) {
    PipeWrapperMovement* pipe = ref.get();
    ConditionAddCoin::Instance()->RemoveCoin();
    std::erase_if(addedPipes, [pipe](const Platform::Ref<PipeWrapperMovement>& p) { return p.get() == pipe; });
    pipe->BeforeMergeDelete();
    Platform::Destroy(pipe->RootObject());
  }
}

void PipeSpawner::ExpectMergedPipe(int level) {
  _mergedLevelToCome = level;
  SaveAllItems(false);
}

void PipeSpawner::DeleteCustomItem(PipeWrapperMovement* itemDeleted) {
  if (!Platform::IsAlive(itemDeleted)) return;
  ConditionAddCoin::Instance()->RemoveCoin();
  std::erase_if(addedPipes,
                [itemDeleted](const Platform::Ref<PipeWrapperMovement>& p) { return p.get() == itemDeleted; });
  Platform::Destroy(itemDeleted->RootObject());
  SaveAllItems(false);
  CheckMerge();
}

void PipeSpawner::SaveAllItems(bool isStart) {
  if (isStart) return;
  DropDeadPipes();
  // Only normal pipes come back, and they come back exactly: the record
  // lists them in line order with nothing between them, so a superior or
  // advertisement pipe neither leaves a stale entry (a phantom coin) nor a
  // 0 that would cut off every pipe stored after it.
  std::vector<int> levels;
  levels.reserve(addedPipes.size() + 1);
  for (const auto& pipe : addedPipes)
    if (pipe->coinType == CoinType::Normal) levels.push_back(pipe->coinIndex + 1);
  if (_mergedLevelToCome >= 0) levels.push_back(_mergedLevelToCome + 1);
  // All 150 entries go in one flush: a crash mid-way must not leave half a
  // line stored (and one flush is 150 times cheaper than 150).
  Platform::PreferenceStore& prefs = Platform::Services::Preferences();
  std::string key;  // one buffer for the 150 keys
  for (int i = 0; i < StoredPipeCount; ++i) {
    const int value = i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)] : 0;
    key.assign(kAddedItemPrefix);
    key += std::to_string(i);
    key += SaveSystem::UnitSuffix;
    prefs.SetInt(key, value);
  }
  Platform::Services::Flush();
}

std::vector<int> PipeSpawner::GetAllSaveItems() const {
  std::vector<int> values;
  const SaveSystem* save = SaveSystem::Instance();
  for (int i = 0; i < StoredPipeCount; ++i) {
    const int value = save->GetUnitDegree(AddedItemId(i));
    if (value <= 0) break;
    values.push_back(value);
  }
  return values;
}

Platform::GameObject* PipeSpawner::FirstAdsCoin() const {
  for (const auto& pipe : addedPipes) {
    if (!pipe || pipe->coinType != CoinType::AdsCoin) continue;
    CoinWrapper* front = pipe->ReturnFirstItem();
    return front ? front->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace Game::Scripts::Play
