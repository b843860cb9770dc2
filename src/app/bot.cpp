#include "app/bot.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "app/game_session.h"
#include "content/offers.h"
#include "merge/incremental_buyer.h"
#include "merge/incremental_type.h"
#include "platform/backends/headless/scripted_input.h"
#include "platform/ui/automation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace App {

namespace {

using Platform::Headless::ScriptedInput;

// Looking an element up walks every UI object; the bot asks for the same
// few buttons all the time, so it keeps what it found until it is gone.
Platform::UI::RectTransform* Element(const std::string& name) {
  static std::unordered_map<std::string, Platform::Ref<Platform::UI::RectTransform>> cache;
  Platform::Ref<Platform::UI::RectTransform>& found = cache[name];
  if (!found) found = Platform::UI::FindByAutomationName(name);
  return found.get();
}

// A button a player could press right now.
bool Pressable(const std::string& name) {
  Platform::UI::RectTransform* rect = Element(name);
  return rect && rect->GetComponent<Platform::UI::Selectable>() && Platform::UI::IsInteractable(rect);
}

// The reward button of the open pop-up, if one is open. Every pop-up names
// its buttons alike, so this asks afresh (the shown one wins) instead of
// keeping what it found.
bool PopUpOpen() {
  Platform::UI::RectTransform* reward = Platform::UI::FindByAutomationName(Content::kPopUpReward);
  return reward && Platform::UI::IsInteractable(reward);
}

// The cheapest upgrade whose buy button can be pressed, or "".
std::string CheapestUpgrade() {
  std::string best;
  int bestPrice = std::numeric_limits<int>::max();
  for (auto* buyer : Platform::Engine::Current().FindAll<Game::Scripts::Play::IncrementalBuyer>()) {
    const std::string name = "upgrade." + std::string(Game::Scripts::Play::IncrementalTypeName(buyer->type)) + ".buy";
    if (buyer->price() < bestPrice && Pressable(name)) {
      best = name;
      bestPrice = buyer->price();
    }
  }
  return best;
}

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
      } else if (std::string upgrade = CheapestUpgrade(); !upgrade.empty()) {
        input.Click(upgrade);
      }
    } else if (f % tapEvery == 0) {
      input.TapFree();
    }
    session.Frame();
  }
}

}  // namespace

bool IsKnownBot(const std::string& name) { return name == "greedy" || name == "frugal"; }
std::string KnownBots() { return "greedy, frugal"; }

void RunBot(GameSession& session, const std::string& name, double hours) {
  if (name == "greedy") PlayGreedy(session, hours, Offers::Take);
  if (name == "frugal") PlayGreedy(session, hours, Offers::Decline);
}

}  // namespace App
