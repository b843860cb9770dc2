#pragma once
// `sim --trace FILE --trace-every S`: every S seconds of play, one line of
// hashes of the game's state, so that two builds, or a run with and without
// drawing or a speed-up, can be shown to play the same game frame for frame
// (an end snapshot alone could hide a different course of play).
//
// A line: `<interval> <seconds> all=<hash> objects=<hash> game=<hash>
// schedule=<hash> physics=<hash> random=<hash>`, each a 64-bit hex value:
//  - objects: every active object's name and world matrix, as a set (the
//    order objects sit in their scene is not the game's state);
//  - game: the state snapshot (money, the line, upgrade steps, knife, merge,
//    labels and visibility of the interface), without the live object count;
//  - schedule: routines still waiting and delayed calls still to come, with
//    their owners' names and deadlines, in order;
//  - physics: trigger and contact pairs touching, as a set, by the names and
//    placements of their objects;
//  - random: the next draw of the game's random source (not drawn from it);
//  - all: the others together, with the game clock and time scale.
// Floats are hashed by their bits: any difference at all shows.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace App {

class GameSession;

struct StateHashes {
  uint64_t objects = 0;
  uint64_t game = 0;
  uint64_t schedule = 0;
  uint64_t physics = 0;
  uint64_t random = 0;
  uint64_t all = 0;
};

// The hashes of the running game now. Reads only: the game is not changed.
StateHashes HashState(GameSession& session);

class StateTrace {
 public:
  StateTrace() = default;
  ~StateTrace();
  StateTrace(const StateTrace&) = delete;
  StateTrace& operator=(const StateTrace&) = delete;

  // Truncates FILE; false with a reason when it cannot be written.
  bool Open(const std::filesystem::path& file, double everySeconds, int fps, std::string& error);
  bool open() const { return file_ != nullptr; }
  // After every frame: writes a line when a whole interval has passed.
  void AfterFrame(GameSession& session, uint64_t frame);
  void Close();

 private:
  std::FILE* file_ = nullptr;
  uint64_t framesPerLine_ = 60;
  int fps_ = 60;
  uint64_t lines_ = 0;
};

}  // namespace App
