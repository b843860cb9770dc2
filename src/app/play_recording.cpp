/*
 * Collects what happens between two frames and writes it with the frame that follows. Input calls
 * and window actions both wait in pending_ until AfterFrame writes them under the new frame
 * number, followed by the frame's time and, at intervals, a state hash. FixSeedAndClock, Open,
 * Begin and Install run in that order before the first frame, and Finish closes the record.
 */
#include "app/play_recording.h"

#include <random>

#include "app/state_trace.h"
#include "platform/input/input_module.h"

namespace App {

void PlayRecording::FixSeedAndClock(SessionOptions& options) {
  if (!options.seed) {
    std::random_device device;
    // One draw is an unsigned int, so two are joined to fill 64 bits.
    options.seed = (static_cast<uint64_t>(device()) << 32) ^ device();
  }
  if (!options.now)
    options.now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

bool PlayRecording::Open(const std::filesystem::path& file, std::string& error) {
  if (writer_.Open(file, error)) return true;
  error = "--record: " + error;
  return false;
}

void PlayRecording::Begin(const SessionOptions& options, bool touchScreen, std::optional<uint64_t> stores) {
  RecordHeader header;
  header.stores = stores;
  header.seed = options.seed.value_or(0);
  header.clock = options.now.value_or(std::chrono::system_clock::time_point{});
  header.width = width_ = options.screenWidth;
  header.height = height_ = options.screenHeight;
  header.touchScreen = touchScreen;
  header.developer = options.developerMode;
  header.scene = options.scene;
  header.checkEvery = kCheckEvery;
  writer_.Header(header);
}

void PlayRecording::Install(Platform::InputModule& input) {
  // The observer holds this object's address, so the recorder must not move and must outlive the
  // input calls.
  input.SetCallObserver([this](const Platform::InputCall& call) {
    RecordEvent e;
    e.input = call;
    Note(e);
  });
}

void PlayRecording::Note(const RecordEvent& event) { pending_.push_back(event); }

void PlayRecording::NoteScreen(int width, int height) {
  // Begin already recorded the starting size, so a first layout of the same size adds no event.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  RecordEvent e;
  e.kind = RecordEvent::Kind::Screen;
  e.a = width;
  e.b = height;
  Note(e);
}

void PlayRecording::AfterFrame(GameSession& session, float dt) {
  // Frames count from 1; with kCheckEvery at 30 the first hash belongs to frame 30.
  ++frame_;
  for (const RecordEvent& e : pending_) writer_.Event(frame_, e);
  pending_.clear();
  writer_.Frame(frame_, dt);
  if (frame_ % kCheckEvery == 0) writer_.Check(frame_, HashState(session).all);
}

bool PlayRecording::Finish(std::string& error) {
  if (!writer_.Finish(frame_, error)) {
    error = "--record: " + error;
    return false;
  }
  return true;
}

}  // namespace App
