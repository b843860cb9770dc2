#pragma once
// The file of `play --record` and `sim --replay`: what a window session
// needs to be played again headless, frame for frame. A text file, one
// item a line:
//
//   slicemint-record 1
//   seed 8411                      the random source's seed
//   clock 2026-12-23T21:40:00Z     the device clock at start
//   stores 5e0c...                 a digest of the stores at start (- if unreadable)
//   screen 540 960                 the game surface, in pixels
//   touchscreen 0                  whether the machine had a touch screen
//   developer 0                    --dev
//   scene -                        --scene, or - for the game
//   check-every 30                 frames between two check lines
//   in 12 mouse-down 0 270 480.5   before frame 12: an input call, or a
//                                  window action (pause, resume, ad-skip,
//                                  ad-close, pick NAME I, screen W H)
//   frame 12 0.0166821             frame 12 ran for that many seconds
//   check 30 9f1c...               the state hash after frame 30
//   end 345                        the session closed after frame 345
//
// Frames count from 1 and every one has its line; floats are written in
// their shortest exact form, so a replay feeds the engine the same bits.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_call.h"

namespace App {

struct RecordEvent {
  enum class Kind { Input, Pause, Resume, AdSkip, AdClose, Pick, Screen };
  Kind kind = Kind::Input;
  Platform::InputCall input;  // Input
  std::string name;           // Pick: the dropdown's automation name
  int a = 0, b = 0;           // Pick: the option; Screen: width, height

  bool operator==(const RecordEvent&) const = default;
};

struct RecordFrame {
  float dt = 0;
  std::vector<RecordEvent> events;  // made before the frame ran, in order
};

struct RecordCheck {
  uint64_t frame = 0;
  uint64_t hash = 0;
};

struct RecordHeader {
  uint64_t seed = 0;
  std::chrono::system_clock::time_point clock;
  std::optional<uint64_t> stores;  // StoreDigest of the data directory at start
  int width = 540, height = 960;
  bool touchScreen = false;
  bool developer = false;
  std::string scene;  // empty: the game
  int checkEvery = 30;
};

struct SessionRecord {
  RecordHeader header;
  std::vector<RecordFrame> frames;  // frame n is frames[n - 1]
  std::vector<RecordCheck> checks;  // in frame order
};

// Writes as the session goes, so a crash of the window keeps what was
// played (a reader then says the file is cut off).
class RecordWriter {
 public:
  RecordWriter() = default;
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Truncates FILE; false with a reason.
  bool Open(const std::filesystem::path& file, std::string& error);
  void Header(const RecordHeader& header);
  bool open() const { return file_ != nullptr; }
  void Event(uint64_t frame, const RecordEvent& event);
  void Frame(uint64_t frame, float dt);
  void Check(uint64_t frame, uint64_t hash);
  // The end line; false with a reason when anything failed to be written.
  bool Finish(uint64_t frames, std::string& error);

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
};

struct RecordReadResult {
  std::optional<SessionRecord> record;
  std::string error;  // "line N: ..." when there is no record
};

RecordReadResult ParseRecord(std::string_view text);
RecordReadResult LoadRecord(const std::filesystem::path& file);

}  // namespace App
