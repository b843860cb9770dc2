/*
 * Replays a recorded session against a live GameSession without a window and reports the first
 * point where the two part. RunReplay does its refusing first: flags, the record file, the data
 * directory's digest and the trace file are checked before a session exists. It then starts the
 * game with the header's values, gives it the window's module settings, and steps it with the
 * recorded frame times. Act applies a frame's events before that frame runs, and HashState is
 * compared after it, so events, step and check must keep this order. A failed event or a differing
 * hash ends the loop.
 */
#include "app/replay_command.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>

#include "app/session_record.h"
#include "app/state_snapshot.h"
#include "app/state_trace.h"
#include "app/store_digest.h"
#include "content/sound_bank.h"
#include "platform/core/log.h"
#include "platform/audio/audio_system.h"
#include "platform/core/screen.h"
#include "platform/input/input_module.h"
#include "platform/services/ad_network.h"
#include "platform/ui/automation.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"

namespace App {

namespace {

// Zero-padded to 16 hex digits, so 255 reads 00000000000000ff; with the terminator that is 17 of
// the 20 bytes.
std::string HashText(uint64_t hash) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// The window's action between frames, done again; false when the game is
// no longer where the window was (the card or the list is not up).
bool Act(GameSession& session, const RecordEvent& e) {
  using K = RecordEvent::Kind;
  Platform::Engine& engine = session.engine();
  switch (e.kind) {
    case K::Input: Platform::Apply(engine.Module<Platform::InputModule>(), e.input); return true;
    case K::Pause:
    case K::Resume: session.Pause(e.kind == K::Pause); return true;
    case K::AdSkip: return engine.Module<Platform::AdNetwork>().UserSkip();
    case K::AdClose: return engine.Module<Platform::AdNetwork>().UserClose();
    case K::Screen: Platform::Screen::SetSize(e.a, e.b); return true;
    case K::Pick: {
      Platform::UI::RectTransform* rt = Platform::UI::FindByAutomationName(e.name);
      auto* d = rt ? rt->GetComponent<Platform::UI::Dropdown>() : nullptr;
      // A pick counts only while the list is open and usable and the index exists: with 3 options,
      // 2 is accepted and 3 is refused. Refusing leaves the dropdown untouched, and RunReplay
      // reports it as a divergence.
      if (!d || !d->isExpanded() || !d->IsInteractable() || e.a >= static_cast<int>(d->options.size())) return false;
      d->SetValue(e.a);
      d->Hide();
      return true;
    }
  }
  return false;
}

// Names an event for the divergence message. Input, Pause, Resume and Screen cannot fail in Act,
// so the default is only a fallback.
std::string EventName(const RecordEvent& e) {
  switch (e.kind) {
    case RecordEvent::Kind::AdSkip: return "the advertisement's Skip";
    case RecordEvent::Kind::AdClose: return "the advertisement's Close";
    case RecordEvent::Kind::Pick: return "option " + std::to_string(e.a) + " of " + e.name;
    default: return "an input";
  }
}

// The session the window played, on the replay's data directory.
SessionOptions ReplayOptions(const SimArgs& args, const RecordHeader& h) {
  // Starts from the command line's options, which keeps the data directory given with --data, then
  // lets the recorded header override what shaped the game.
  SessionOptions o = args.session;
  o.seed = h.seed;
  o.now = h.clock;
  o.screenWidth = h.width;
  o.screenHeight = h.height;
  o.developerMode = h.developer;
  o.scene = h.scene;
  o.adPolicy = Platform::AdPolicy::Finish;
  return o;
}

// The window's engine as `play` sets it up, less the window.
void SetUpAsWindow(GameSession& session, const RecordHeader& h) {
  // Needs a started session: RunReplay calls this after Start and before the first recorded frame,
  // so that every replayed event meets these settings.
  Platform::Engine& engine = session.engine();
  auto& input = engine.Module<Platform::InputModule>();
  input.SetMouseAsTouch(true);
  input.SetTouchSupported(h.touchScreen);
  engine.Module<Platform::AdNetwork>().SetInteractive(true);
  Content::RegisterGameSounds(engine.Module<Platform::AudioSystem>().clips());
}

}  // namespace

std::string ReplayConflict(const SimArgs& args) {
  // The first match in this order is the one named: with both --bot and --seed given, the message
  // speaks of --bot. Scene and developer mode are looked up in the session options, as both come
  // from the record's header instead.
  const char* given = args.scriptPath ? "--script" : args.bot ? "--bot" : args.players ? "--players"
                      : args.seedText ? "--seed" : args.nowText ? "--now" : args.adsText ? "--ads"
                      : !args.session.scene.empty() ? "--scene" : args.session.developerMode ? "--dev" : nullptr;
  if (given) return std::string("--replay plays the recorded session as it was; drop ") + given;
  if (!args.dataDirGiven)
    return "--replay: name the directory to replay in with --data (a copy of the player's as it was, or a new one)";
  return "";
}

// Returns 2 when the replay could not begin, 1 when it diverged or the snapshot could not be
// written, and 0 otherwise.
int RunReplay(const SimArgs& args) {
  if (std::string conflict = ReplayConflict(args); !conflict.empty()) {
    std::cerr << "slicemint sim: " << conflict << "\n";
    return 2;
  }
  // The whole file is read and checked before the game touches a store.
  RecordReadResult read = LoadRecord(*args.replayPath);
  if (!read.record) {
    std::cerr << "slicemint sim: --replay " << read.error << "\n";
    return 2;
  }
  const SessionRecord& record = *read.record;
  // A header digest of 0 skips this comparison. It has to come before the session is created,
  // while the directory is still as the user supplied it.
  if (record.header.stores && StoreDigest(args.session.dataDir) != record.header.stores) {
    std::cerr << "slicemint sim: --replay: '" << args.session.dataDir.string()
              << "' does not hold what the player's data directory held at the start of the session; replay in a "
                 "copy of it as it was (a new directory for a first run)\n";
    return 2;
  }
  std::string error;
  // Declared before the session so that it is destroyed after it; the after-frame callback below
  // holds a reference to it.
  StateTrace trace;
  if (args.tracePath && !trace.Open(*args.tracePath, args.traceEvery, args.session.fps, error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  GameSession session(ReplayOptions(args, record.header));
  if (!session.Start(error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    return 2;
  }
  SetUpAsWindow(session, record.header);
  if (trace.open())
    session.SetAfterFrame([&trace](GameSession& s) { trace.AfterFrame(s, s.engine().time().frameCount); });

  int status = 0;
  // Cursor into the recorded checks. It moves on only when the current frame equals the check's
  // frame, so checks must be in ascending order: with checks at 60 and 120 it stays at 0 until
  // frame 60 has run.
  size_t check = 0;
  // The last frame whose hash agreed, 0 before the first check; it tells the reader where to start
  // looking for the cause.
  uint64_t matched = 0;
  // Frames are numbered from 1, as in the checks and the messages, so frame n is stored at index n
  // - 1.
  for (uint64_t n = 1; n <= record.frames.size() && status == 0; ++n) {
    const RecordFrame& frame = record.frames[n - 1];
    for (const RecordEvent& e : frame.events)
      if (!Act(session, e)) {
        std::cerr << "slicemint sim: the replay diverges before frame " << n << ": " << EventName(e)
                  << " was pressed in the window, but it is not on show here (the game matched at frame " << matched
                  << ")\n";
        status = 1;
        break;
      }
    // The break above leaves only the event loop; this one keeps the frame from running with part
    // of its events applied.
    if (status != 0) break;
    session.Frame(frame.dt);
    if (check < record.checks.size() && record.checks[check].frame == n) {
      const uint64_t hash = HashState(session).all;
      if (hash != record.checks[check].hash) {
        std::cerr << "slicemint sim: the replay diverges at frame " << n << ": state hash " << HashText(hash)
                  << ", recorded " << HashText(record.checks[check].hash) << " (the game matched at frame "
                  << matched << ")\n";
        status = 1;
      }
      matched = status == 0 ? n : matched;
      ++check;
    }
  }
  if (status == 0)
    Platform::Log::Info("replayed " + std::to_string(record.frames.size()) + " frames; all " +
                        std::to_string(record.checks.size()) + " state checks matched");
  // Also written after a divergence, so the state at the stopping point can be studied. A failed
  // write turns a good replay into status 1.
  if (args.dumpPath && !WriteSnapshot(session, *args.dumpPath, error)) {
    std::cerr << "slicemint sim: " << error << "\n";
    status = 1;
  }
  session.Quit();
  return status;
}

}  // namespace App
