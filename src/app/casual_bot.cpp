#include "app/casual_bot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <iostream>
#include <random>

#include "app/bot_controls.h"
#include "app/game_session.h"
#include "content/offers.h"
#include "platform/backends/headless/scripted_input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace App {

namespace {

using Clock = std::chrono::system_clock;

// A player's habits, in seconds unless named otherwise.
constexpr double kSessionMin = 120, kSessionMax = 360;
constexpr double kShortAwayMin = 5 * 60, kShortAwayMax = 45 * 60;
constexpr double kLongAwayMin = 3.5 * 3600, kLongAwayMax = 10 * 3600;
constexpr double kLongAwayChance = 0.4;  // a break long enough for offline earnings
constexpr int kBurstMin = 4, kBurstMax = 16;      // taps in a burst
constexpr double kTapGapMin = 0.1, kTapGapMax = 0.25;
constexpr double kRestMin = 1.5, kRestMax = 6;   // between bursts
constexpr double kLookEvery = 1.0;               // during a rest: one look at the screen
constexpr double kTakeOfferChance = 0.5;
constexpr double kMergeChance = 0.8;
constexpr double kBuyChance = 0.6;

// Kept apart from the game's random source, so the game draws what it
// would draw with any other player. When the player plays and how long it
// stays away come from a stream of their own: what happens in a session
// (which offers came up, what was affordable) does not move the days.
class Habits {
 public:
  explicit Habits(uint64_t seed) : hands_(Mix(seed)), days_(Mix(Mix(seed))) {}
  double Between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(hands_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(hands_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(hands_); }
  double Session() { return std::uniform_real_distribution<double>(kSessionMin, kSessionMax)(days_); }
  double Away() {
    const bool longAway = std::bernoulli_distribution(kLongAwayChance)(days_);
    return longAway ? std::uniform_real_distribution<double>(kLongAwayMin, kLongAwayMax)(days_)
                    : std::uniform_real_distribution<double>(kShortAwayMin, kShortAwayMax)(days_);
  }
  uint64_t NextSeed() { return days_(); }

 private:
  // Nearby seeds (players 1, 2, 3 ...) would start the generator on nearby
  // draws: each seed is scattered first (splitmix64).
  static uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
  }
  std::mt19937_64 hands_;
  std::mt19937_64 days_;
};

// One look at the screen: an open pop-up is answered (taken or not), else
// a merge or the cheapest upgrade, each only sometimes.
void Look(Platform::Headless::ScriptedInput& input, Habits& habits) {
  if (PopUpOpen()) {
    input.Click(habits.Chance(kTakeOfferChance) ? Content::kPopUpReward : Content::kPopUpNoThanks);
  } else if (Pressable("merge.buy") && habits.Chance(kMergeChance)) {
    input.Click("merge.buy");
  } else if (const std::string& upgrade = CheapestUpgrade(); !upgrade.empty() && habits.Chance(kBuyChance)) {
    input.Click(upgrade);
  }
}

// Plays one session of `seconds`, bursts of taps with rests between.
void PlaySession(GameSession& session, Habits& habits, double seconds) {
  auto& input = session.engine().Module<Platform::Headless::ScriptedInput>();
  const double fps = session.options().fps;
  const auto frames = [fps](double s) { return std::max<int64_t>(1, std::llround(s * fps)); };
  const int64_t total = std::llround(seconds * fps);
  int64_t f = 0;
  auto run = [&](int64_t count) {
    for (int64_t i = 0; i < count && f < total; ++i, ++f) session.Frame();
  };
  while (f < total) {
    for (int taps = habits.Between(kBurstMin, kBurstMax); taps > 0 && f < total; --taps) {
      input.TapFree();
      run(frames(habits.Between(kTapGapMin, kTapGapMax)));
    }
    int64_t rest = frames(habits.Between(kRestMin, kRestMax));
    while (rest > 0 && f < total) {
      Look(input, habits);
      const int64_t step = std::min(rest, frames(kLookEvery));
      run(step);
      rest -= step;
    }
  }
}

}  // namespace

void PlayCasual(GameSession& session, double hours) {
  const std::optional<uint64_t> seed = session.options().seed;
  Habits habits(seed ? *seed : std::random_device{}());
  const Clock::time_point end =
      Platform::Time::Now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(hours * 3600));
  const auto left = [&end] { return std::chrono::duration<double>(end - Platform::Time::Now()).count(); };
  for (;;) {
    const double played = std::min(habits.Session(), left());
    PlaySession(session, habits, played);
    const double away = habits.Away();
    if (left() <= away) return;
    SessionOptions next = session.options();
    next.now = Platform::Time::Now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(away));
    // Each session its own seed, drawn from the run's: the game after a
    // restart draws as afresh, yet the same run plays the same again.
    if (seed) next.seed = habits.NextSeed();
    std::string error;
    char line[96];
    std::snprintf(line, sizeof line, "the casual player closes the game after %.1f min and comes back %.2f h later",
                  played / 60, away / 3600);
    Platform::Log::Info(line);
    if (!session.Restart(std::move(next), error)) {
      std::cerr << "slicemint sim: the casual player cannot come back: " << error << "\n";
      return;
    }
  }
}

}  // namespace App
