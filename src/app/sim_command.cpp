/*
 * Turns the parsed `sim` options into one headless run and an exit status. RunSim first resolves
 * the option texts into session options, then hands over to a replay or to many players if asked;
 * otherwise it plays one GameSession with a bot or a script. Trace, invariant check and series
 * recorder share that session through a single after-frame callback, so they are opened before it
 * starts and must outlive it. Status 2 means the run was refused before play, 1 that it failed
 * during or after play.
 */
#include "app/sim_command.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/bot.h"
#include "app/invariant_check.h"
#include "app/iso_time.h"
#include "app/player_pool.h"
#include "app/replay_command.h"
#include "app/script_runner.h"
#include "app/series_recorder.h"
#include "app/state_snapshot.h"
#include "app/state_trace.h"
#include "platform/core/speed_up.h"
#include "platform/render/render_module.h"
#include "platform/services/ad_policy.h"

#ifdef SLICEMINT_HAS_SDL
#include <SDL.h>

#include "platform/backends/sdl/offscreen_target.h"
#endif

namespace App {

namespace {

// A seed is a whole number from 0 to 2^64-1, written in decimal digits only:
// "-1" or "" would otherwise wrap or read as 0 and hide a typing mistake.
std::optional<uint64_t> ParseSeed(const std::string& text) {
  // 2^64-1 has 20 digits, so longer text is refused outright, even when the extra digits are
  // leading zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tests for overflow before multiplying, as unsigned arithmetic would wrap silently. With
    // 1844674407370955161 read so far, a final 5 gives a limit of 1844674407370955161 and passes
    // as the largest seed; a final 6 lowers the limit to 1844674407370955160 and is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

// Stops at the first bad option, so on false `args` may be partly filled in and must not be used
// to start a session. An option that was not given leaves its session field as the caller set it.
bool ResolveSessionOptions(SimArgs& args, std::string& error) {
  if (args.seedText) {
    args.session.seed = ParseSeed(*args.seedText);
    if (!args.session.seed) {
      error = "--seed: '" + *args.seedText + "' is not a whole number from 0 to 18446744073709551615";
      return false;
    }
  }
  // Written so that NaN fails too.
  if (!(args.hours > 0 && args.hours <= kMaxHours)) {
    // The cast makes the message say 10000; std::to_string on a double would print 10000.000000.
    error = "--hours: a number of hours above 0 and at most " + std::to_string(static_cast<int>(kMaxHours));
    return false;
  }
  if (args.nowText) {
    args.session.now = ParseIsoTime(*args.nowText);
    if (!args.session.now) {
      error = "--now: '" + *args.nowText + "' is not an ISO-8601 date-time from " + std::to_string(kMinIsoYear) +
              " to " + std::to_string(kMaxIsoYear) + " (like 2026-12-23T10:00:00 or 2026-12-23T10:00:00+02:00)";
      return false;
    }
  }
  if (args.adsText) {
    auto policy = Platform::ParseAdPolicy(*args.adsText);
    if (!policy) {
      error = "--ads: '" + *args.adsText + "' is not one of finish, skip, fail, unavailable";
      return false;
    }
    args.session.adPolicy = *policy;
  }
  if (args.session.fps <= 0 || args.session.fps > 1000) {
    error = "--fps: a frame rate from 1 to 1000";
    return false;
  }
  // The one step here whose effect lies outside `args`, so it runs only once the other options
  // have passed.
  if (args.slow && !Platform::SpeedUp::TurnOff(*args.slow, error)) {
    error = "--slow: " + error;
    return false;
  }
  return true;
}

namespace {

// A crash ends the process as a kill would: no quit step, no flush, no
// destructors that might write.
[[noreturn]] void CrashNow() {
  // std::_Exit does not flush C streams, so output already printed would be lost without these two
  // calls. Status 0 makes a crash asked for by the script count as a successful run.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

// Maps the script's outcome to an exit status. Only Quit takes the session through its quit step;
// Crash never returns, so neither the caller's session destructor nor its verdict runs.
int RunScript(GameSession& session, const Script& script) {
  ScriptRunner runner(session);
  switch (runner.Run(script)) {
    case ScriptRunner::Outcome::Quit: session.Quit(); return 0;
    case ScriptRunner::Outcome::Crash: CrashNow();
    case ScriptRunner::Outcome::Failed:
      // What the game flushed stays; nothing more is written.
      std::cerr << "slicemint sim: " << runner.error() << "\n";
      return 1;
  }
  return 1;
}

#ifdef SLICEMINT_HAS_SDL
// Every frame drawn as the window draws it, into a picture no one sees: a
// trace of such a run shows that drawing changes nothing in the game.
struct Drawing {
  // The session is given a bare pointer to this target's renderer, so the Drawing has to outlive
  // the session that draws into it.
  std::unique_ptr<Platform::Sdl::OffscreenTarget> target;
  bool Open(std::string& error) {
    // SDL reads the driver hint when its video part starts, so it has to be set before the target
    // is created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    target = Platform::Sdl::OffscreenTarget::Create(kDrawWidth, kDrawHeight, error);
    return target != nullptr;
  }
  void Install(GameSession& session) {
    session.engine().Module<Platform::RenderModule>().SetRenderer(&target->renderer());
  }
  static constexpr int kDrawWidth = 270;
  static constexpr int kDrawHeight = 480;
};
#else
struct Drawing {
  bool Open(std::string& error) {
    error = "--draw: this build has no SDL renderer";
    return false;
  }
  // Needed only so that RunSim compiles unchanged: Open fails in this build, and RunSim returns
  // before it gets here.
  void Install(GameSession&) {}
};
#endif

}  // namespace

int RunSim(SimArgs args) {
  std::string error;
  if (!ResolveSessionOptions(args, error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  // Taken after the options are resolved but before the script, bot and player checks, so none of
  // those apply to a replay.
  if (args.replayPath) return RunReplay(args);
  // The script is read and checked before the game touches any store.
  Script script;
  if (args.scriptPath) {
    ParseResult parsed = LoadScript(*args.scriptPath);
    if (!parsed.script) {
      std::cerr << "slicemint sim: " << parsed.error << "\n";
      return 2;
    }
    script = std::move(*parsed.script);
  }
  if (args.bot && !args.session.scene.empty()) {
    std::cerr << "slicemint sim: --bot plays the game; it cannot play --scene " << args.session.scene << "\n";
    return 2;
  }
  if (args.bot && !IsKnownBot(*args.bot)) {
    std::cerr << "slicemint sim: unknown bot '" << *args.bot << "' (known: " << KnownBots() << ")\n";
    return 2;
  }
  if (args.jobs && !args.players) {
    std::cerr << "slicemint sim: --jobs limits --players; name a number of players\n";
    return 2;
  }
  // Branches off before any trace, check or series is opened, so this process opens none of them
  // itself when it runs many players. An empty string from PlayersConflict means the options go
  // together.
  if (args.players) {
    if (std::string conflict = PlayersConflict(args); !conflict.empty()) {
      std::cerr << "slicemint sim: " << conflict << "\n";
      return 2;
    }
    return RunPlayers(args);
  }
  // The observers and the drawing are declared before the session, so they are destroyed after it.
  // The callback holds references to them and the renderer pointer leads into `drawing`; moving
  // the session above them would leave both dangling during its destruction.
  StateTrace trace;
  if (args.tracePath && !trace.Open(*args.tracePath, args.traceEvery, args.session.fps, error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  InvariantCheck invariants;
  if (args.checkEvery && !invariants.Open(*args.checkEvery, args.session.fps, error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  if (args.seriesPath && !args.bot) {
    std::cerr << "slicemint sim: --series follows a bot's game; name one with --bot\n";
    return 2;
  }
  SeriesRecorder series;
  if (args.seriesPath && !series.Open(*args.seriesPath, args.seriesEvery, args.session.fps, args.session.dataDir, error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  Drawing drawing;
  if (args.draw && !drawing.Open(error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  GameSession session(args.session);
  if (!session.Start(error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  if (args.draw) drawing.Install(session);
  // One callback serves all three, so each is tested again inside it. It is installed after Start,
  // and all observers of a frame get the same frame number.
  if (trace.open() || invariants.open() || series.open())
    session.SetAfterFrame([&trace, &invariants, &series](GameSession& s) {
      const uint64_t frame = s.engine().time().frameCount;
      if (trace.open()) trace.AfterFrame(s, frame);
      if (invariants.open()) invariants.AfterFrame(s, frame);
      if (series.open()) series.AfterFrame(s, frame);
    });
  // The verdict of the checks, once the run has played (a crash line ends
  // the process before it).
  auto verdict = [&invariants](int status) {
    // Without --check-every the status passes through unchanged. Otherwise the summary is printed
    // even for a good run, and errors only turn a 0 into 1: status 0 with 2 errors gives 1, while
    // a status of 1 stays 1 whatever the count.
    if (!invariants.open()) return status;
    std::cerr << "slicemint sim: " << invariants.Summary() << "\n";
    return status == 0 && invariants.errors() > 0 ? 1 : status;
  };
  if (args.bot) {
    RunBot(session, *args.bot, args.hours);
    // Called even without --series, so Finish has to succeed on a recorder that was never opened,
    // or every plain bot run would end with status 1.
    if (!series.Finish(session, session.engine().time().frameCount, error)) {
      std::cerr << "slicemint sim: " << error << "\n";
      return 1;
    }
    // Written before Quit, so the dump shows the game as the bot left it and not after the quit
    // step.
    if (args.dumpPath && !WriteSnapshot(session, *args.dumpPath, error)) {
      std::cerr << "slicemint sim: " << error << "\n";
      return 1;
    }
    session.Quit();
    return verdict(0);
  }
  // The script runs to its end while the argument is evaluated, so the verdict sees the final
  // error count. With no --script, the empty default Script is run.
  return verdict(RunScript(session, script));
}

}  // namespace App
