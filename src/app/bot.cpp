#include "app/bot.h"

#include <cmath>

#include "app/game_session.h"
#include "platform/backends/headless/scripted_input.h"

namespace App {

namespace {

// Taps the play area four times a second; buying, merging and serving join
// as those parts of the game land.
void PlayGreedy(GameSession& session, double hours) {
  auto& input = session.engine().Module<Platform::Headless::ScriptedInput>();
  const int64_t frames = std::llround(hours * 3600.0 * session.options().fps);
  const int64_t tapEvery = std::max<int64_t>(1, session.options().fps / 4);
  for (int64_t f = 0; f < frames; ++f) {
    if (f % tapEvery == 0) input.TapFree();
    session.Frame();
  }
}

}  // namespace

bool IsKnownBot(const std::string& name) { return name == "greedy"; }
std::string KnownBots() { return "greedy"; }

void RunBot(GameSession& session, const std::string& name, double hours) {
  if (name == "greedy") PlayGreedy(session, hours);
}

}  // namespace App
