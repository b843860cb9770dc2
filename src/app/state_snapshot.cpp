#include "app/state_snapshot.h"

#include <fstream>
#include <system_error>

#include "app/game_session.h"
#include "cutting/diamond_controller.h"
#include "cutting/knife_movement.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "levels/level_manager.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_buyer.h"
#include "merge/merge_buyer.h"
#include "merge/merge_process_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/time.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace App {

namespace {

using nlohmann::ordered_json;

// Every named UI element: whether a player could see and press it now.
ordered_json UiElements() {
  std::vector<Platform::UI::RectTransform*> named;
  Platform::UI::FindAllNamed(named);
  ordered_json list = ordered_json::array();
  for (auto* rect : named) {
    // Only what a player can press counts as interactable, not labels.
    const auto* selectable = rect->GetComponent<Platform::UI::Selectable>();
    const bool pressable = selectable && selectable->IsInteractable();
    list.push_back({{"name", rect->automationName},
                    {"visible", Platform::UI::IsVisible(rect)},
                    {"interactable", pressable},
                    {"text", Platform::UI::TextOf(rect)}});
  }
  return list;
}

// Found, never created: a snapshot must not change the game it reads.
template <class T>
T* Find() {
  return Platform::Engine::Current().FindFirst<T>();
}

void AddMoney(ordered_json& s) {
  auto* account = Find<Game::Scripts::Play::DiamondController>();
  s["money"] = account ? account->DiamondAmount() : 0.0f;
  s["moneyText"] = account && account->diamondText ? account->diamondText->text : "";
}

void AddLevel(ordered_json& s) {
  auto* levels = Find<TovmarGame::Managers::LevelManager>();
  if (!levels) {
    s["level"] = nullptr;
    return;
  }
  auto* level = levels->CurrentLevel();
  s["level"] = {{"index", levels->CurrentLevelIdx()},
                {"displayed", levels->DisplayingLevelIdx()},
                {"state", level ? TovmarGame::Managers::ToString(level->state) : "NotLoaded"}};
}

const char* CoinTypeText(Game::Scripts::Play::CoinType type) {
  switch (type) {
    case Game::Scripts::Play::CoinType::Normal:
      return "Normal";
    case Game::Scripts::Play::CoinType::Superior:
      return "Superior";
    case Game::Scripts::Play::CoinType::AdsCoin:
      return "AdsCoin";
  }
  return "Unknown";
}

// The merge grid's layout and pipes, in the order they were added, and
// the highest coin level reached since the scene started.
void AddGrid(ordered_json& s) {
  auto* grid = Find<Game::Scripts::Play::SlotGridGenerator>();
  auto* condition = Find<Game::Scripts::Play::ConditionAddCoin>();
  ordered_json pipes = ordered_json::array();
  if (Game::Scripts::Play::PipeSpawner* spawner = grid ? grid->coinWrapperSpawner.get() : nullptr)
    for (const auto& pipe : spawner->addedPipes)
      if (pipe) pipes.push_back({{"level", pipe->coinIndex}, {"type", CoinTypeText(pipe->coinType)}});
  s["grid"] = {{"step", grid ? grid->step : 0},
               {"capacity", condition ? condition->capacity() : 0},
               {"pipes", std::move(pipes)}};
  s["maxIndex"] = grid ? grid->MaxIndex() : 0;
}

// The knife's current and top speed, and where the blade is on its stroke.
void AddKnife(ordered_json& s) {
  auto* knife = Find<Game::Scripts::Play::KnifeMovement>();
  if (!knife) {
    s["knife"] = nullptr;
    return;
  }
  s["knife"] = {{"speed", knife->Speed()},
                {"boostedSpeed", knife->BoostedSpeed()},
                {"height", knife->transform()->position().y}};
}

void AddUpgrades(ordered_json& s) {
  std::vector<Game::Scripts::Play::IncrementalBuyer*> buyers;
  for (auto& scene : Platform::Engine::Current().scenes()) scene->FindAll(buyers);
  ordered_json upgrades = ordered_json::object();
  for (auto* buyer : buyers)
    upgrades[Game::Scripts::Play::IncrementalTypeName(buyer->type)] = {{"price", buyer->price()},
                                                                       {"step", buyer->step()},
                                                                       {"baseValue", buyer->baseValue},
                                                                       {"increaseAmount", buyer->increaseAmount},
                                                                       {"expoRatio", buyer->expoRatio}};
  s["upgrades"] = std::move(upgrades);
}

// available: the grid holds a merge and the button is not held off by the last one.
void AddMerge(ordered_json& s) {
  auto* buyer = Find<Game::Scripts::Play::MergeBuyer>();
  auto* process = Find<Game::Scripts::Play::MergeProcessController>();
  s["merge"] = {{"price", buyer ? buyer->price() : 0},
                {"step", buyer ? buyer->step() : 0},
                {"available", process && process->CanBuyMerge() && process->IsMergingProcess()}};
}

}  // namespace

ordered_json StateSnapshot(GameSession& session) {
  ordered_json s;
  s["t"] = Platform::Time::realtimeAsDouble();
  AddMoney(s);
  // The shop (the bottom scene) is not built yet: the player is at the top.
  s["scene"] = "top";
  s["timeScale"] = Platform::Time::timeScale();
  AddLevel(s);
  AddGrid(s);
  AddKnife(s);
  AddUpgrades(s);
  AddMerge(s);
  s["frame"] = Platform::Time::frameCount();
  s["gameScene"] = session.inGameScene();
  // Live scene objects: a soak run that sees this grow has a leak.
  size_t objects = 0;
  for (auto& scene : Platform::Engine::Current().scenes()) objects += scene->objects().size();
  s["objects"] = objects;
  s["ui"] = UiElements();
  return s;
}

bool WriteSnapshot(GameSession& session, const std::filesystem::path& file, std::string& error) {
  const std::string text = StateSnapshot(session).dump(2) + "\n";
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) {
      error = "cannot write '" + file.string() + "'";
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    error = "cannot write '" + file.string() + "': " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace App
