#pragma once
// `play --record FILE`: writes down a window session as it plays, for
// `sim --replay`. It hears every input call the window makes into the
// engine and every window action that changes the game between frames (a
// pause, the advertisement card's buttons, a dropdown's list, a new window
// size), then each frame's time and, every few frames, the state hash.
//
// Owns: the record writer. Listens to: the InputModule's calls (observer
// installed by Install). Raises: nothing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/session_record.h"

namespace Platform {
class InputModule;
}

namespace App {

class PlayRecording {
 public:
  static constexpr int kCheckEvery = 30;

  // A recorded session needs a known seed and clock; the clock keeps whole
  // seconds so the file shows it as a person would write it.
  static void FixSeedAndClock(SessionOptions& options);

  // Before anything is touched: false with a reason when FILE cannot be written.
  bool Open(const std::filesystem::path& file, std::string& error);
  // Once the window is up, before the session starts.
  void Begin(const SessionOptions& options, bool touchScreen, std::optional<uint64_t> stores);
  bool open() const { return writer_.open(); }
  void Install(Platform::InputModule& input);

  // A window action before the next frame.
  void Note(const RecordEvent& event);
  // The game surface's size, noted when it changes.
  void NoteScreen(int width, int height);
  // After every frame.
  void AfterFrame(GameSession& session, float dt);
  bool Finish(std::string& error);

 private:
  RecordWriter writer_;
  // Written with their frame: a session that closes before the next frame
  // leaves none behind.
  std::vector<RecordEvent> pending_;
  uint64_t frame_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace App
