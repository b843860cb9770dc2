#include "app/bot.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "app/bot_controls.h"
#include "app/casual_bot.h"
#include "app/game_session.h"
#include "content/offers.h"
#include "merge/incremental_buyer.h"
#include "merge/incremental_type.h"
#include "platform/backends/headless/scripted_input.h"
#include "platform/core/speed_up.h"
#include "platform/ui/automation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace App {

namespace {

using Platform::Headless::ScriptedInput;

Platform::SpeedUp kHeldBuyers{"held-buyers", "the bot keeps the upgrade buyers it found until an element is made"};

// Looking an element up walks every UI object; the bot asks for the same
// few buttons all the time, so it keeps what it found until it is gone.
Platform::UI::RectTransform* Element(const std::string& name) {
  static std::unordered_map<std::string, Platform::Ref<Platform::UI::RectTransform>> cache;
  Platform::Ref<Platform::UI::RectTransform>& found = cache[name];
  if (!found) found = Platform::UI::FindByAutomationName(name);
  return found.get();
}

}  // namespace

bool Pressable(const std::string& name) {
  Platform::UI::RectTransform* rect = Element(name);
  return rect && rect->GetComponent<Platform::UI::Selectable>() && Platform::UI::IsInteractable(rect);
}

// Every pop-up names its buttons alike, so this asks afresh (the shown one
// wins) instead of keeping what it found.
bool PopUpOpen() {
  Platform::UI::RectTransform* reward = Platform::UI::FindByAutomationName(Content::kPopUpReward);
  return reward && Platform::UI::IsInteractable(reward);
}

namespace {

// The upgrade buyers sit on interface elements, so the ones found stay the
// ones there are until an element is made or an object changes scene.
const std::vector<Platform::Ref<Game::Scripts::Play::IncrementalBuyer>>& Buyers() {
  static std::vector<Platform::Ref<Game::Scripts::Play::IncrementalBuyer>> held;
  static const Platform::Engine* engine = nullptr;
  static uint64_t made = 0, moves = 0;
  static size_t scenes = 0;
  Platform::Engine& now = Platform::Engine::Current();
  if (!kHeldBuyers.on() || engine != &now || made != Platform::UI::RectTransform::made() ||
      moves != Platform::Scene::moves() || scenes != now.scenes().size()) {
    held.clear();
    for (auto* buyer : now.FindAll<Game::Scripts::Play::IncrementalBuyer>()) held.emplace_back(buyer);
    engine = &now;
    made = Platform::UI::RectTransform::made();
    moves = Platform::Scene::moves();
    scenes = now.scenes().size();
  }
  return held;
}

}  // namespace

namespace {

// "upgrade.Speed.buy" and the like, made once per type: the bot asks for
// them every half second.
const std::string& BuyButtonName(Game::Scripts::Play::IncrementalType type) {
  static std::unordered_map<int, std::string> names;
  std::string& name = names[static_cast<int>(type)];
  if (name.empty()) name = "upgrade." + Game::Scripts::Play::IncrementalTypeName(type) + ".buy";
  return name;
}

}  // namespace

const std::string& CheapestUpgrade() {
  static const std::string kNone;
  const std::string* best = &kNone;
  int bestPrice = std::numeric_limits<int>::max();
  for (const auto& ref : Buyers()) {
    auto* buyer = ref.get();
    // Gone, or switched off: a fresh search would not have found it.
    if (!buyer || !buyer->gameObject()->activeInHierarchy() || buyer->gameObject()->scene()->unloading()) continue;
    const std::string& name = BuyButtonName(buyer->type);
    if (buyer->price() < bestPrice && Pressable(name)) {
      best = &name;
      bestPrice = buyer->price();
    }
  }
  return *best;
}

namespace {

// What the bot does with an open pop-up: greedy takes every offer (a free
// boost for an advertisement), frugal declines every one.
enum class Offers { Take, Decline };

// Taps the play area four times a second; twice a second it answers an
// open pop-up, else merges when it can, else buys the cheapest upgrade it
// can afford (a coin is the add-coin upgrade). It never presses an
// advertisement button of its own accord. Every press goes through the
// interface, as a player's would.
void PlayGreedy(GameSession& session, double hours, Offers offers) {
  auto& input = session.engine().Module<ScriptedInput>();
  const int fps = session.options().fps;
  const int64_t frames = std::llround(hours * 3600.0 * fps);
  const int64_t tapEvery = std::max(1, fps / 4);
  const int64_t decideEvery = std::max(1, fps / 2);
  for (int64_t f = 0; f < frames; ++f) {
    if (f % decideEvery == decideEvery / 2) {
      if (PopUpOpen()) {
        input.Click(offers == Offers::Take ? Content::kPopUpReward : Content::kPopUpNoThanks);
      } else if (Pressable("merge.buy")) {
        input.Click("merge.buy");
      } else if (const std::string& upgrade = CheapestUpgrade(); !upgrade.empty()) {
        input.Click(upgrade);
      }
    } else if (f % tapEvery == 0) {
      input.TapFree();
    }
    session.Frame();
  }
}

}  // namespace

bool IsKnownBot(const std::string& name) { return name == "greedy" || name == "frugal" || name == "casual"; }
std::string KnownBots() { return "greedy, frugal, casual"; }

void RunBot(GameSession& session, const std::string& name, double hours) {
  if (name == "greedy") PlayGreedy(session, hours, Offers::Take);
  if (name == "frugal") PlayGreedy(session, hours, Offers::Decline);
  if (name == "casual") PlayCasual(session, hours);
}

}  // namespace App
