// A record sent with a bug report is outside input: any bytes either give
// one error line or a record that, written out again, reads back the same
// (so a replay of a replay's record plays the same frames).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/session_record.h"

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameHeader(const App::RecordHeader& a, const App::RecordHeader& b) {
  return a.seed == b.seed && a.clock == b.clock && a.stores == b.stores && a.width == b.width &&
         a.height == b.height && a.touchScreen == b.touchScreen && a.developer == b.developer &&
         a.scene == b.scene && a.checkEvery == b.checkEvery;
}

bool SameRecord(const App::SessionRecord& a, const App::SessionRecord& b) {
  if (!SameHeader(a.header, b.header) || a.frames.size() != b.frames.size() || a.checks.size() != b.checks.size())
    return false;
  for (size_t i = 0; i < a.frames.size(); ++i)
    if (!SameBits(a.frames[i].dt, b.frames[i].dt) || a.frames[i].events != b.frames[i].events) return false;
  for (size_t i = 0; i < a.checks.size(); ++i)
    if (a.checks[i].frame != b.checks[i].frame || a.checks[i].hash != b.checks[i].hash) return false;
  return true;
}

// Writes the record the way a window session does: a frame's inputs, the
// frame, then its check.
std::filesystem::path WriteAgain(const App::SessionRecord& record) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz_session_record_" + std::to_string(::getpid()) + ".rec");
  App::RecordWriter writer;
  std::string error;
  if (!writer.Open(file, error)) std::abort();
  writer.Header(record.header);
  size_t check = 0;
  for (size_t i = 0; i < record.frames.size(); ++i) {
    const uint64_t frame = i + 1;
    for (const App::RecordEvent& event : record.frames[i].events) writer.Event(frame, event);
    writer.Frame(frame, record.frames[i].dt);
    while (check < record.checks.size() && record.checks[check].frame == frame)
      writer.Check(frame, record.checks[check++].hash);
  }
  if (!writer.Finish(record.frames.size(), error)) std::abort();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const App::RecordReadResult read = App::ParseRecord(text);
  if (!read.record) {
    if (read.error.empty()) std::abort();
    return 0;
  }
  const std::filesystem::path file = WriteAgain(*read.record);
  const App::RecordReadResult again = App::LoadRecord(file);
  std::filesystem::remove(file);
  if (!again.record || !SameRecord(*read.record, *again.record)) std::abort();
  return 0;
}
