/*
 * Starts the game and moves it to the shop for the tests built on it. RunShop comes first, because
 * the finders search the engine's scene and SetStacks changes the settings of the current run.
 * GoDown then opens the shop, and Seconds lets time pass.
 */
#pragma once
// The whole game scene with helpers to reach the shop: its counter, its
// stacks, its queue, the stack settings (set per run: each run reads the
// settings asset afresh), and the log since the run started.
#include <string>
#include <string_view>

#include "../content/game_scene_fixture.h"
#include "levels/game_settings.h"
#include "platform/core/log.h"
#include "shop/currency_button.h"
#include "shop/currency_counter.h"
#include "shop/customer.h"
#include "shop/customer_manager.h"
#include "shop/scene_changer.h"

class ShopFixture : public GameSceneFixture {
 protected:
  using CurrencyButton = Game::Scripts::Play::CurrencyButton;
  using CurrencyCounter = Game::Scripts::Play::CurrencyCounter;
  using CurrencyType = Game::Scripts::Play::CurrencyType;
  using CustomerManager = Game::Scripts::Play::CustomerManager;
  using Customer = Game::Scripts::Play::Customer;

  struct Stacks {
    int factor = 5;
    int max = 10;
    float first = 0.25f;
    float shortest = 0.05f;
  };

  void RunShop(std::string_view remoteJson = "{}", int frames = 5) {
    // Cleared before the run starts, so that lines logged during start-up can still be found by
    // Logged.
    Platform::Log::Clear();
    Run({.frames = frames, .remoteJson = remoteJson});
  }
  void SetStacks(const Stacks& s) {
    auto* settings = TovmarGame::Settings::GameSettings::Current();
    settings->stackMultiplyFactor = s.factor;
    settings->maxCoinCountOnStack = s.max;
    settings->coinButtonHoldRepeatTime = s.first;
    settings->coinButtonHoldRepeatTimeDecreaseRatio = s.shortest;
  }
  // Assumes 60 frames a second. Adding 0.5 rounds to the nearest frame, where a plain cast could
  // drop one: 1.8 seconds gives 108.5, cut to 108.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  CurrencyCounter* Counter() { return engine_->FindFirst<CurrencyCounter>(); }
  CurrencyButton* Button(CurrencyType type) {
    // The enum's value is the index, so the buttons must stay in the order of CurrencyType.
    return Counter()->currencyButtons[static_cast<size_t>(type)].get();
  }
  CustomerManager* Queue() { return engine_->FindFirst<CustomerManager>(); }
  Customer* QueuedCustomer(size_t i) { return Queue()->customers.at(i).get(); }
  void GoDown() {
    engine_->FindFirst<Game::Scripts::Play::SceneChanger>()->OnGetBottom();
    Frames(1);
  }

  static bool Logged(std::string_view part) {
    for (const auto& line : Platform::Log::Recent())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
};
