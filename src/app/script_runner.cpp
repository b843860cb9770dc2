/*
 * Plays a parsed script by turning each line into calls on the session's scripted input, ad
 * network or snapshot writer, then stepping frames where the game needs time to react. Run walks
 * the lines in order and passes them to Execute, which leaves object taps to TapWorldObject. A
 * failure comes back as false with its text in error_, and Run then skips the remaining lines.
 */
#include "app/script_runner.h"

#include <cmath>

#include "app/game_session.h"
#include "app/state_snapshot.h"
#include "platform/backends/headless/world_targets.h"
#include "platform/backends/headless/scripted_input.h"
#include "platform/services/ad_network.h"

namespace App {

namespace {
using Kind = ScriptLine::Kind;
// A tap or a click goes down in one frame and up in the next.
constexpr int kPointerFrames = 2;
}  // namespace

// Quit and Crash are decided here, before Execute, so lines after either one are not run.
ScriptRunner::Outcome ScriptRunner::Run(const Script& script) {
  for (const ScriptLine& line : script.lines) {
    if (line.kind == Kind::Quit) break;
    if (line.kind == Kind::Crash) return Outcome::Crash;
    if (!Execute(line)) return Outcome::Failed;
  }
  return Outcome::Quit;
}

bool ScriptRunner::Fail(const ScriptLine& line, const std::string& reason) {
  error_ = "line " + std::to_string(line.lineNumber) + ": " + reason;
  return false;
}

void ScriptRunner::RunSeconds(double seconds) {
  // Rounds to the nearest whole frame: at 60 fps, 0.5 s is 30 frames, while 0.008 s (0.48 of a
  // frame) runs none.
  session_.Frames(std::llround(seconds * session_.options().fps));
}

bool ScriptRunner::Execute(const ScriptLine& line) {
  auto& input = session_.engine().Module<Platform::Headless::ScriptedInput>();
  switch (line.kind) {
    case Kind::Wait: RunSeconds(line.seconds); return true;
    case Kind::Tap:
      if (line.x < 0) {
        if (auto r = input.TapFree(); !r) return Fail(line, r.message);
      } else {
        input.Tap({line.x, line.y});
      }
      session_.Frames(kPointerFrames);
      return true;
    case Kind::Press: input.Press({line.x, line.y}); session_.Frame(); return true;
    case Kind::Release: input.Release(); session_.Frame(); return true;
    case Kind::Click:
      if (auto r = input.Click(line.name); !r) return Fail(line, r.message);
      session_.Frames(kPointerFrames);
      return true;
    case Kind::Hold: {
      if (auto r = input.Hold(line.name, static_cast<float>(line.seconds)); !r) return Fail(line, r.message);
      session_.Frame();
      while (input.holding()) session_.Frame();
      // One more frame follows the one in which holding() turned false, so a hold takes at least
      // two frames.
      session_.Frame();
      return true;
    }
    case Kind::TapObject: return TapWorldObject(line);
    case Kind::Key:
      if (auto r = input.Key(line.name); !r) return Fail(line, r.message);
      session_.Frames(kPointerFrames);
      return true;
    case Kind::Ads:
      // The parsed policy is dereferenced without a test, so line.name must already be a name that
      // ParseAdPolicy accepts.
      session_.engine().Module<Platform::AdNetwork>().SetPolicy(*Platform::ParseAdPolicy(line.name));
      return true;
    case Kind::Dump: {
      std::string err;
      if (!WriteSnapshot(session_, line.name, err)) return Fail(line, err);
      return true;
    }
    case Kind::Quit:
    case Kind::Crash: return true;  // handled by Run
  }
  return true;
}

bool ScriptRunner::TapWorldObject(const ScriptLine& line) {
  Platform::Vector2 screen;
  std::string reason;
  if (!Platform::Headless::WorldTargets::ScreenPosition(line.name, screen, reason)) return Fail(line, reason);
  session_.engine().Module<Platform::Headless::ScriptedInput>().TapScreen(screen);
  session_.Frames(kPointerFrames);
  return true;
}

}  // namespace App
