/*
 * Pins the text format of a recorded session from both ends. One test writes a header, frames,
 * inputs and a check through RecordWriter, loads the file again and compares the values exactly;
 * the other feeds broken texts to ParseRecord and compares the whole error message. Order matters
 * to the format: header lines come first in a fixed sequence, inputs stand before the frame they
 * belong to, frames count up from 1, and an end line naming the last frame closes the record.
 */
#include "app/session_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/iso_time.h"

namespace {

using App::RecordEvent;
using Platform::InputCall;

// The process id keeps test runs going on at the same time from sharing a file, and the name keeps
// the files of one process apart.
std::filesystem::path RecordFile(const char* name) {
  return std::filesystem::temp_directory_path() / ("slicemint_record_" + std::to_string(::getpid()) + "_" + name);
}

// Leaves the event's kind at its default, so it relies on that default meaning an input. Touches
// are Direct unless the caller changes the type afterwards.
RecordEvent InputEvent(InputCall::Kind kind, int id, Platform::Vector2 pos, std::string text = {}) {
  RecordEvent e;
  e.input = {kind, id, pos, Platform::TouchType::Direct, std::move(text)};
  return e;
}

// Every kind of line written and read back, with frame times and
// coordinates kept to the bit.
TEST(SessionRecord, WhatIsWrittenReadsBackTheSame) {
  App::RecordHeader header;
  // 2^64 - 1, the largest seed; a detour through a signed or floating-point number would lose it.
  header.seed = 18446744073709551615ull;
  header.clock = *App::ParseIsoTime("2026-12-23T21:40:00Z");
  // The leading zero has to survive, since the digest is read as exactly 16 hex digits.
  header.stores = 0x0123456789abcdefull;
  header.width = 541;
  header.height = 962;
  header.touchScreen = true;
  header.developer = true;
  header.scene = "idle-demo";
  header.checkEvery = 7;
  using K = InputCall::Kind;
  // Values such as 959.99994f would be changed by a short decimal form, so they show that
  // coordinates come back exactly. The text holds a space and a newline, which would split the
  // line if written raw; the format carries text as hex bytes instead.
  std::vector<RecordEvent> events = {
      InputEvent(K::MouseDown, 0, {270.125f, 0.1f}), InputEvent(K::MouseUp, 2, {1e-7f, 959.99994f}),
      InputEvent(K::MouseMove, 0, {-3, 4}),          InputEvent(K::Scroll, 0, {0, -1.5f}),
      InputEvent(K::TouchMove, 4, {1, 2}),           InputEvent(K::TouchUp, 4, {1, 2}),
      InputEvent(K::TouchUpHere, 4, {}),             InputEvent(K::TouchCancel, 9, {}),
      InputEvent(K::KeyDown, static_cast<int>(Platform::KeyCode::Escape), {}),
      InputEvent(K::KeyUp, static_cast<int>(Platform::KeyCode::Alpha7), {}),
      InputEvent(K::Text, 0, {}, "a b\n\xc3\xa9"),   InputEvent(K::ReleaseAll, 0, {}),
  };
  RecordEvent touch = InputEvent(K::TouchDown, 3, {10, 20});
  touch.input.type = Platform::TouchType::Stylus;
  events.push_back(touch);
  for (auto kind : {RecordEvent::Kind::Pause, RecordEvent::Kind::Resume, RecordEvent::Kind::AdSkip,
                    RecordEvent::Kind::AdClose}) {
    RecordEvent e;
    e.kind = kind;
    events.push_back(e);
  }
  RecordEvent pick;
  pick.kind = RecordEvent::Kind::Pick;
  pick.name = "dev.level";
  pick.a = 3;
  events.push_back(pick);
  RecordEvent screen;
  screen.kind = RecordEvent::Kind::Screen;
  screen.a = 300;
  screen.b = 533;
  events.push_back(screen);

  const auto file = RecordFile("roundtrip");
  App::RecordWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(file, error)) << error;
  writer.Header(header);
  writer.Frame(1, 1.3125e-05f);
  // Events name the frame they belong to and are written before that frame's own line. Written
  // after Frame(2), they would be refused on reading as inputs for a frame already past.
  for (const RecordEvent& e : events) writer.Event(2, e);
  writer.Frame(2, 0.016667223f);
  // The two zeros in front guard the fixed width: written as the 14 digits ab0000000000ff, the
  // check would be refused on reading.
  writer.Check(2, 0x00ab0000000000ffull);
  ASSERT_TRUE(writer.Finish(2, error)) << error;

  const App::RecordReadResult read = App::LoadRecord(file);
  // Removed before the checks on what was read, so a failed one leaves no file behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(read.record) << read.error;
  const App::SessionRecord& r = *read.record;
  EXPECT_EQ(r.header.seed, header.seed);
  EXPECT_EQ(r.header.clock, header.clock);
  EXPECT_EQ(r.header.stores, header.stores);
  EXPECT_EQ(r.header.width, 541);
  EXPECT_EQ(r.header.height, 962);
  EXPECT_TRUE(r.header.touchScreen);
  EXPECT_TRUE(r.header.developer);
  EXPECT_EQ(r.header.scene, "idle-demo");
  EXPECT_EQ(r.header.checkEvery, 7);
  ASSERT_EQ(r.frames.size(), 2u);
  EXPECT_EQ(r.frames[0].dt, 1.3125e-05f);
  // Nothing was written for frame 1, so all the events must land in the second entry, in the order
  // they were written.
  EXPECT_TRUE(r.frames[0].events.empty());
  EXPECT_EQ(r.frames[1].dt, 0.016667223f);
  EXPECT_EQ(r.frames[1].events, events);
  ASSERT_EQ(r.checks.size(), 1u);
  EXPECT_EQ(r.checks[0].frame, 2u);
  EXPECT_EQ(r.checks[0].hash, 0x00ab0000000000ffull);
}

TEST(SessionRecord, BadOrCutOffFilesSayWhereAndWhy) {
  const std::string head =
      "slicemint-record 1\nseed 5\nclock 2026-12-23T21:40:00Z\nstores -\nscreen 540 960\ntouchscreen 0\n"
      "developer 0\nscene -\ncheck-every 30\n";
  struct Case {
    std::string text;
    const char* error;
  };
  // Parsing stops at the first bad line, so a header case can end there without its message
  // turning to the lines that never came. A last line with no newline, like fram, counts as cut
  // off, while the finished line frum is an unknown one.
  const Case cases[] = {
      {"", "an empty file, not a slicemint record"},
      {"{\"money\": 3}\n", "line 1: not a slicemint record (it starts with 'slicemint-record 1')"},
      {"slicemint-record 2\n", "line 1: record version '2'; this build reads version 1"},
      {"slicemint-record 1\nclock 2026-12-23T21:40:00Z\n", "line 2: expected the 'seed' line"},
      {"slicemint-record 1\nseed -1\n", "line 2: the seed is not a whole number"},
      {"slicemint-record 1\nseed 5\nclock yesterday\n", "line 3: the clock is not an ISO-8601 date-time"},
      {"slicemint-record 1\nseed 5\nclock 2026-12-23T21:40:00Z\nstores 12\n",
       "line 4: the stores' digest is 16 hex digits or -"},
      {"slicemint-record 1\nseed 5\nclock 2026-12-23T21:40:00Z\nstores -\nscreen 0 960\n",
       "line 5: the screen is not two sizes from 1 to 16384"},
      {head + "frame 1 0.016\n", "cut off after frame 1 (no end line: the session did not close, or the file was cut)"},
      {head + "frame 1 0.016\nfram", "cut off in line 11 (it has no end)"},
      {head + "frame 1 0.016\nfrum 2\n", "line 11: unknown line 'frum'"},
      {head + "frame 2 0.016\nend 2\n", "line 10: frame 2 after frame 0"},
      {head + "frame 1 -0.016\nend 1\n", "line 10: a frame's time is a number of seconds from 0 to 10"},
      {head + "frame 1 nan\nend 1\n", "line 10: a frame's time is a number of seconds from 0 to 10"},
      {head + "frame 1 0.016\nin 1 mouse-down 0 1 2\n", "line 11: an input for frame 1 after frame 1"},
      {head + "in 1 mouse-down 3 1 2\n", "line 10: 'mouse-down': not an id from 0 to 2"},
      {head + "in 1 mouse-down 0 1\n", "line 10: 'mouse-down' takes 3 value(s)"},
      {head + "in 1 mouse-move 1 inf\n", "line 10: 'mouse-move': not a position"},
      {head + "in 1 key-down hyper\n", "line 10: unknown key 'hyper'"},
      {head + "in 1 text 4g\n", "line 10: the text is not hex bytes"},
      {head + "in 1 warp 1 2\n", "line 10: unknown input 'warp'"},
      {head + "in 1 pause now\n", "line 10: 'pause' takes no value"},
      {head + "in 1 screen 540\n", "line 10: 'screen' takes two sizes from 1 to 16384"},
      // A name with a byte that cannot be written back as it was read.
      {head + "in 1 pick settings" + std::string(1, '\0') + "x 2\n", "line 10: 'pick' takes a name and an option number"},
      {head + "in 1 pick settings\x7f 2\n", "line 10: 'pick' takes a name and an option number"},
      {"slicemint-record 1\nseed 5\nclock 2026-12-23T21:40:00Z\nstores -\nscreen 540 960\ntouchscreen 0\n"
       "developer 0\nscene id\x01le\n",
       "line 8: the scene is not a scene's name"},
      {head + "frame 1 0.016\ncheck 1 12345\nend 1\n", "line 11: a check is a hash of 16 hex digits"},
      {head + "frame 1 0.016\nend 1\nframe 2 0.016\n", "line 12: nothing may follow the end line"},
      {head + "frame 1 0.016\nin 2 pause\nend 1\n", "line 12: inputs after the last frame"},
      {head + "frame 1 0.016\nend 3\n", "line 11: the end line says frame 3, the last frame is 1"},
  };
  for (const Case& c : cases) {
    const App::RecordReadResult r = App::ParseRecord(c.text);
    EXPECT_FALSE(r.record) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
  // A carriage return before the newline is accepted, so a record that was given Windows line ends
  // still loads.
  EXPECT_TRUE(App::ParseRecord(head + "frame 1 0.016\r\nend 1\r\n").record);
  const auto missing = App::LoadRecord(RecordFile("missing"));
  EXPECT_NE(missing.error.find("cannot read the record"), std::string::npos) << missing.error;
}

}  // namespace
