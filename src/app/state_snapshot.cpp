#include "app/state_snapshot.h"

#include <fstream>
#include <system_error>

#include "app/game_session.h"
#include "content/idle_demo_snapshot.h"
#include "cutting/coin_wrapper.h"
#include "cutting/camera_control.h"
#include "cutting/diamond_controller.h"
#include "cutting/knife_movement.h"
#include "cutting/negative_knife.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting/rope_controller.h"
#include "cutting/rope_counter.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_wrapper.h"
#include "levels/level_manager.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_buyer.h"
#include "merge/merge_buyer.h"
#include "merge/merge_process_controller.h"
#include "merge/slot_grid_generator.h"
#include "offers/pop_up_panel.h"
#include "platform/services/ad_network.h"
#include "platform/services/progress_stores.h"
#include "remote/monetization_type.h"
#include "offers/coin_ads.h"
#include "offers/column_ads_object_sprites.h"
#include "offers/level_pop_up_manager.h"
#include "persistence/offline_earning_calculator.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/core/time.h"
#include "platform/render/camera_brain.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shop/currency_button.h"
#include "shop/currency_counter.h"
#include "shop/customer.h"
#include "shop/customer_manager.h"
#include "shop/scene_changer.h"
#include "tutorial/tutorial_controller.h"

namespace App {

namespace {

// Lower than the collector's volume: a coin here fell past it.
constexpr float kUnderCollector = -0.5f;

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
    ordered_json entry = {{"name", rect->automationName},
                          {"visible", Platform::UI::IsVisible(rect)},
                          {"interactable", pressable},
                          {"text", Platform::UI::TextOf(rect)}};
    if (const auto* slider = rect->GetComponent<Platform::UI::Slider>()) entry["value"] = slider->value();
    list.push_back(std::move(entry));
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

// The rope under the line: coins counted since the start (a cut after
// every `capacity`) and what its last full cycle earned.
void AddRope(ordered_json& s) {
  auto* rope = Find<Game::Scripts::Play::RopeController>();
  if (!rope) {
    s["rope"] = nullptr;
    return;
  }
  s["rope"] = {{"step", rope->Step()}, {"capacity", rope->Capacity()}, {"lastTotal", rope->lastTotalAmount}};
  // What the player reads by the rope ("7 / 15").
  if (auto* counter = Find<Game::Scripts::Play::RopeCounter>()) {
    s["rope"]["text"] = counter->CounterText();
    s["rope"]["paidCoins"] = counter->PaidCoins();
  }
  // Where the paid coins are: lying on the rope (or dropping from it into the
  // collector), or taken by the collector; `astray` counts paid coins fallen
  // past the collector untaken (none should be).
  std::vector<Game::Scripts::Play::CoinWrapper*> coins;
  for (auto& scene : Platform::Engine::Current().scenes()) scene->FindAll(coins);
  int lying = 0, astray = 0;
  for (const auto* coin : coins) {
    if (!coin->isDowned || coin->isTakeDown) continue;
    (coin->transform()->position().y > kUnderCollector ? lying : astray) += 1;
  }
  auto* taker = Find<Game::Scripts::Play::CoinDownTaker>();
  s["collector"] = {{"taken", taker ? taker->TakenCount() : 0}, {"lying", lying}, {"astray", astray}};
}

// The open offer pop-up by kind (null when none), and whether its buttons
// count yet (they are ignored while it fades in).
void AddPopUp(ordered_json& s) {
  auto* panel = Find<Game::Scripts::Play::PopUpPanel>();
  const auto open = panel ? panel->ActivePopUp() : std::nullopt;
  if (open) {
    s["popup"] = TovmarGame::Managers::MonetizationTypeName(*open);
  } else {
    s["popup"] = nullptr;
  }
  s["popupPressable"] = open && panel->IsPressable();
}

// The rewarded boosts, true while each runs, and the advertisement on
// screen ("rewarded", "interstitial" or null).
void AddBoosts(ordered_json& s) {
  auto* knife = Find<Game::Scripts::Play::KnifeMovement>();
  auto* account = Find<Game::Scripts::Play::DiamondController>();
  auto* second = Find<Game::Scripts::Play::NegativeKnife>();
  auto* rope = Find<Game::Scripts::Play::RopeController>();
  s["boosts"] = {{"autoTap", knife && knife->IsAutoClick()},
                 {"knifeSpeed", knife && knife->IsSpeedBoost()},
                 {"doubleIncome", account && account->IsDoubleIncomeEarning()},
                 {"allFilled", account && account->IsAsFilledEarning()},
                 {"doubleKnife", second && second->IsRunning()},
                 {"firstColumn", rope && rope->IsFirstColumnBoosted()}};
  auto* network = Platform::Engine::Current().FindModule<Platform::AdNetwork>();
  const Platform::AdKind showing = network ? network->ShowingKind() : Platform::AdKind::None;
  if (showing == Platform::AdKind::Rewarded) {
    s["ad"] = "rewarded";
  } else if (showing == Platform::AdKind::Interstitial) {
    s["ad"] = "interstitial";
  } else {
    s["ad"] = nullptr;
  }
}

// The timed surprises: per kind how many waits were started and whether
// one runs; the column advertisement; the advertisement coins' bars (time
// left, 1 to 0); the offline earnings counted at start and what the pop-up
// offered.
void AddSurprises(ordered_json& s) {
  using namespace Game::Scripts::Play;
  ordered_json timers = ordered_json::object();
  if (auto* manager = Find<LevelPopUpManager>())
    for (auto type : {LevelPopUpType::Superior, LevelPopUpType::RandomSpawner, LevelPopUpType::Column})
      timers[std::string(LevelPopUpTypeName(type))] = {{"started", manager->DurationIndex(type)},
                                                       {"waiting", manager->IsWaiting(type)}};
  auto* column = Find<ColumnAdsObjectSprites>();
  ordered_json adsCoins = ordered_json::array();
  if (auto* grid = Find<SlotGridGenerator>())
    if (PipeSpawner* spawner = grid->coinWrapperSpawner.get())
      for (const auto& pipe : spawner->addedPipes)
        if (pipe && pipe->coinType == CoinType::AdsCoin)
          if (CoinWrapper* front = pipe->ReturnFirstItem())
            if (CoinAds* ads = front->coinAds.get()) adsCoins.push_back({{"level", pipe->coinIndex}, {"fill", ads->FillAmount()}});
  auto* offline = Find<OfflineEarningCalculator>();
  s["surprises"] = {
      {"timers", std::move(timers)},
      {"column", {{"offered", column && column->IsOffered()},
                  {"boosted", column && column->IsBoosting()},
                  {"timeLeft", column ? column->TimeLeft() : 0.0f}}},
      {"adsCoins", std::move(adsCoins)},
      {"offline", {{"hours", offline ? offline->Hours() : 0.0},
                   {"earning", offline ? offline->offlineEarning : 0.0},
                   {"offered", offline ? offline->OfferedEarning() : 0}}}};
}

// The shop: the counter's dollars, the units on each stack in currency
// order, and the queue front first (empty until the shop is first shown),
// a VIP with its countdown.
void AddShop(ordered_json& s) {
  using namespace Game::Scripts::Play;
  auto* counter = Find<CurrencyCounter>();
  auto* queue = Find<CustomerManager>();
  if (!counter) {
    s["shop"] = nullptr;
    return;
  }
  ordered_json stacks = ordered_json::array();
  for (const auto& button : counter->currencyButtons) stacks.push_back(button ? button->CurrentCoinCount() : 0);
  ordered_json customers = ordered_json::array();
  if (queue)
    for (const auto& customer : queue->customers)
      if (customer) {
        ordered_json c = {{"price", customer->requireCurrency},
                          {"reward", customer->diamondCurrency},
                          {"type", CustomerTypeName(customer->customerType)}};
        // A VIP's waiting time left, 1 (full) to 0.
        if (customer->customerType == CustomerType::Vip && customer->vipCustomerCountdownImage)
          c["countdown"] = customer->vipCustomerCountdownImage->fillAmount();
        customers.push_back(std::move(c));
      }
  s["shop"] = {{"dollars", counter->ActiveCurrencyCount()},
               {"stacks", std::move(stacks)},
               {"customers", std::move(customers)}};
}

// What the player hears: the master volume as the mixer has it (dB), the
// factor the output applies, and the last sounds started with the volume
// that reached the mix (headless runs record them; a window run has none).
constexpr size_t kRecentSounds = 8;
void AddAudio(ordered_json& s) {
  auto* audio = Platform::Engine::Current().FindModule<Platform::AudioSystem>();
  if (!audio) {
    s["audio"] = nullptr;
    return;
  }
  float decibels = 0;
  audio->master().GetFloat(Platform::AudioSystem::kMasterVolume, decibels);
  ordered_json recent = ordered_json::array();
  if (const Platform::RecordingAudioOutput* record = audio->recording()) {
    const auto& played = record->played();
    const size_t first = played.size() > kRecentSounds ? played.size() - kRecentSounds : 0;
    for (size_t i = first; i < played.size(); ++i)
      recent.push_back({{"clip", played[i].clip}, {"volume", played[i].volume}, {"output", played[i].output}});
  }
  s["audio"] = {{"masterVolume", decibels}, {"gain", audio->masterGain()}, {"recent", std::move(recent)}};
}

// The tutorial's step: the running tutorial's, else the stored one (a
// start that found a step other than 0 removed the tutorial).
int TutorialStep() {
  if (auto* tutorial = Find<Game::Scripts::Tutorial::TutorialController>()) return tutorial->Step();
  return Game::Scripts::Tutorial::TutorialController::SavedStep();
}

// The camera rig: each platform size's camera priority, the shop camera's,
// and the camera shown.
void AddCamera(ordered_json& s) {
  auto* control = Find<Game::Scripts::Play::CameraControl>();
  if (!control) {
    s["camera"] = nullptr;
    return;
  }
  ordered_json sizes = ordered_json::array();
  for (const auto& camera : control->cameraList) sizes.push_back(camera ? camera->priority : 0);
  auto* brain = Find<Platform::CameraBrain>();
  const Platform::VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
  s["camera"] = {{"step", control->step()},
                 {"sizes", std::move(sizes)},
                 {"shop", control->bottomCamera ? control->bottomCamera->priority : 0},
                 {"live", live ? live->gameObject()->name() : ""}};
}

}  // namespace

namespace {

// The idle demo plays none of the game: its snapshot says what it has.
ordered_json IdleDemoSnapshot() {
  ordered_json s;
  s["t"] = Platform::Time::realtimeAsDouble();
  s["scene"] = "idle-demo";
  s["timeScale"] = Platform::Time::timeScale();
  s["idle"] = Content::IdleDemo::Snapshot();
  s["frame"] = Platform::Time::frameCount();
  size_t objects = 0;
  for (auto& scene : Platform::Engine::Current().scenes()) objects += scene->objects().size();
  s["objects"] = objects;
  s["ui"] = UiElements();
  return s;
}

}  // namespace

// The notice the window shows while progress cannot be saved; null when saved.
void AddNotice(ordered_json& s) {
  auto* stores = Platform::Engine::Current().FindModule<Platform::ProgressStores>();
  const std::string notice = stores ? stores->notice() : std::string();
  if (notice.empty()) s["notice"] = nullptr;
  else s["notice"] = notice;
}

ordered_json StateSnapshot(GameSession& session) {
  if (Content::IdleDemo::IsActive()) return IdleDemoSnapshot();
  ordered_json s;
  s["t"] = Platform::Time::realtimeAsDouble();
  AddMoney(s);
  auto* changer = Find<Game::Scripts::Play::SceneChanger>();
  s["scene"] = !changer || changer->isTop ? "top" : "bottom";
  s["timeScale"] = Platform::Time::timeScale();
  AddLevel(s);
  AddGrid(s);
  AddKnife(s);
  AddUpgrades(s);
  AddMerge(s);
  AddRope(s);
  AddShop(s);
  AddPopUp(s);
  AddBoosts(s);
  AddNotice(s);
  AddSurprises(s);
  s["tutorialStep"] = TutorialStep();
  AddCamera(s);
  s["frame"] = Platform::Time::frameCount();
  s["gameScene"] = session.inGameScene();
  // Live scene objects: a soak run that sees this grow has a leak.
  size_t objects = 0;
  for (auto& scene : Platform::Engine::Current().scenes()) objects += scene->objects().size();
  s["objects"] = objects;
  s["ui"] = UiElements();
  AddAudio(s);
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
