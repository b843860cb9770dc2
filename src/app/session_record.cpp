/*
 * Writes a play session as a line-based text record and reads it back into a SessionRecord.
 * RecordWriter prints each line to its file as the session runs; ParseRecord and LoadRecord hand
 * the text to Parser, which stops at the first bad line and reports its number. Order is part of
 * the format: the magic line, the header lines in a fixed sequence, then for each frame its
 * inputs, the frame itself and an optional check, and last the end line. Both directions share the
 * name tables and constants below, so a change to the format has to be made on both sides.
 */
#include "app/session_record.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/iso_time.h"
#include "platform/services/store_json.h"

namespace App {

namespace {

using Platform::InputCall;
using CallKind = InputCall::Kind;

constexpr std::string_view kMagic = "slicemint-record";
// The reader accepts this number only, so raising it makes records written earlier unreadable.
constexpr int kVersion = 1;
// Limits that no real session reaches; beyond them the file is damaged.
constexpr float kLongestFrame = 10.0f;
// These limits are applied on reading; the writer prints whatever it is given. This one bounds
// scroll amounts as well as positions, since both are read by the same helper.
constexpr float kMaxCoordinate = 1e6f;
constexpr int kMaxFinger = 1000;
constexpr int kMaxScreen = 16384;
constexpr int kMaxCheckEvery = 100000;
constexpr int kMaxOption = 100000;
// Some 50 hours of frames in a window; a bigger file is not a record.
constexpr uintmax_t kMaxRecordBytes = uintmax_t{1} << 30;

struct CallName {
  CallKind kind;
  std::string_view name;
};
// Searched by kind when writing and by name when reading. A kind without a row would be written as
// "?", which the reader refuses as an unknown input.
constexpr CallName kCallNames[] = {
    {CallKind::TouchDown, "touch-down"},   {CallKind::TouchMove, "touch-move"},
    {CallKind::TouchUp, "touch-up"},       {CallKind::TouchUpHere, "touch-up-here"},
    {CallKind::TouchCancel, "touch-cancel"}, {CallKind::MouseMove, "mouse-move"},
    {CallKind::MouseDown, "mouse-down"},   {CallKind::MouseUp, "mouse-up"},
    {CallKind::Scroll, "scroll"},          {CallKind::KeyDown, "key-down"},
    {CallKind::KeyUp, "key-up"},           {CallKind::Text, "text"},
    {CallKind::ReleaseAll, "release-all"},
};
// Indexed by the TouchType value when writing, and the index is cast back when reading, so the
// order must follow the enum's values.
constexpr std::string_view kTouchTypes[] = {"direct", "indirect", "stylus"};

std::string_view CallKindName(CallKind kind) {
  for (const CallName& c : kCallNames)
    if (c.kind == kind) return c.name;
  return "?";
}

// Without a precision, to_chars gives the shortest text that reads back as exactly the same float
// (0.1f becomes "0.1"), whatever the locale. Replayed times and positions therefore match the
// recorded ones bit for bit.
std::string FloatText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

// Typed text is stored as hex because a space or newline in it would split the word or the line:
// "A b" becomes 412062. The loop variable is unsigned so that bytes from 0x80 up do not give a
// negative index.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// Builds the part of an "in" line that follows the frame number; Parser::Event is its counterpart.
// Finger 0 going down at (10, 20.5) with a direct touch gives "touch-down 0 10 20.5 direct".
std::string EventText(const RecordEvent& e) {
  using K = RecordEvent::Kind;
  switch (e.kind) {
    case K::Pause: return "pause";
    case K::Resume: return "resume";
    case K::AdSkip: return "ad-skip";
    case K::AdClose: return "ad-close";
    case K::Pick: return "pick " + e.name + " " + std::to_string(e.a);
    case K::Screen: return "screen " + std::to_string(e.a) + " " + std::to_string(e.b);
    // Input leaves the switch and is worded by its call kind below; the other kinds have already
    // returned.
    case K::Input: break;
  }
  const InputCall& c = e.input;
  std::string out(CallKindName(c.kind));
  const std::string at = " " + FloatText(c.pos.x) + " " + FloatText(c.pos.y);
  switch (c.kind) {
    case CallKind::TouchDown:
      return out + " " + std::to_string(c.id) + at + " " + std::string(kTouchTypes[static_cast<int>(c.type)]);
    case CallKind::TouchMove:
    case CallKind::TouchUp:
    case CallKind::MouseDown:
    case CallKind::MouseUp: return out + " " + std::to_string(c.id) + at;
    case CallKind::TouchUpHere:
    case CallKind::TouchCancel: return out + " " + std::to_string(c.id);
    case CallKind::MouseMove:
    case CallKind::Scroll: return out + at;
    case CallKind::KeyDown:
    case CallKind::KeyUp: return out + " " + std::string(Platform::KeyCodeName(static_cast<Platform::KeyCode>(c.id)));
    case CallKind::Text: return out + " " + Hex(c.text);
    case CallKind::ReleaseAll: return out;
  }
  return out;
}

// ---- Reading ---------------------------------------------------------------

std::vector<std::string_view> Tokens(std::string_view line) {
  // The words are views into the caller's text and must not outlive it. A run of spaces or tabs
  // counts as one separator, and a blank line gives an empty list.
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Scene and dropdown names are the game's own: letters, digits and
// punctuation. Anything else (a NUL, a control byte) could not be written
// back into a record line as it was read.
bool Name(std::string_view word) {
  constexpr size_t kLongestName = 200;
  if (word.empty() || word.size() > kLongestName) return false;
  for (unsigned char c : word)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

// Succeeds only if the entire word is a number within min and max, both included. "12x" fails
// because parsing stops before the x, a value too big for T fails through ec, and `out` keeps its
// old value on failure.
template <typename T>
bool Whole(std::string_view w, T& out, T min, T max, int base = 10) {
  T v{};
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v, base);
  if (ec != std::errc() || end != w.data() + w.size() || v < min || v > max) return false;
  out = v;
  return true;
}

bool Real(std::string_view w, float& out, float limit) {
  float v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // from_chars also accepts "inf" and "nan", hence the isfinite test. The limit is on the absolute
  // value, so a caller that wants no negatives must check that itself.
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v) || std::fabs(v) > limit) return false;
  out = v;
  return true;
}

// Reverses Hex, two digits to a byte: "4120" gives "A ". A pair such as "4g" fails because Whole
// insists on using both characters.
bool Unhex(std::string_view w, std::string& out) {
  if (w.size() % 2 != 0) return false;
  out.clear();
  for (size_t i = 0; i < w.size(); i += 2) {
    unsigned char c = 0;
    if (!Whole(w.substr(i, 2), c, static_cast<unsigned char>(0), static_cast<unsigned char>(255), 16)) return false;
    out += static_cast<char>(c);
  }
  return true;
}

// Good for one text: the state builds up over Run and the record is moved out at the end, so
// ParseRecord makes a new Parser each time.
class Parser {
 public:
  RecordReadResult Run(std::string_view text);

 private:
  bool Fail(const std::string& why) {
    error_ = "line " + std::to_string(line_) + ": " + why;
    return false;
  }
  bool Header(std::string_view key, const std::vector<std::string_view>& w);
  bool Body(const std::vector<std::string_view>& w);
  bool Event(const std::vector<std::string_view>& w, RecordEvent& e);
  bool Call(const std::vector<std::string_view>& w, InputCall& c);
  // Frames are numbered from 1 without gaps, so the count of frames read so far is also the number
  // of the last one.
  uint64_t lastFrame() const { return record_.frames.size(); }

  SessionRecord record_;
  // Inputs read for the frame whose own line has not come yet; that "frame" line takes them over.
  std::vector<RecordEvent> pending_;
  std::string error_;
  size_t line_ = 0;
  bool ended_ = false;
};

// The sequence in which the header lines must appear. RecordWriter::Header prints them in the same
// order, and Run matches them by position.
constexpr std::string_view kHeaderKeys[] = {"seed", "clock", "stores", "screen", "touchscreen", "developer", "scene",
                                            "check-every"};

// `key` is the key expected at this position, not the one found. The checks below each apply to
// one key or a pair, and the rest fall through to the final return.
bool Parser::Header(std::string_view key, const std::vector<std::string_view>& w) {
  RecordHeader& h = record_.header;
  if (w.empty() || w[0] != key) return Fail("expected the '" + std::string(key) + "' line");
  const size_t want = key == "screen" ? 3 : 2;
  if (w.size() != want) return Fail("'" + std::string(key) + "' takes " + std::to_string(want - 1) + " value(s)");
  if (key == "seed" && !Whole(w[1], h.seed, uint64_t{0}, UINT64_MAX)) return Fail("the seed is not a whole number");
  if (key == "clock") {
    auto clock = ParseIsoTime(w[1]);
    if (!clock) return Fail("the clock is not an ISO-8601 date-time");
    h.clock = *clock;
  }
  // A "-" means the record has no digest, and h.stores stays unset. Otherwise exactly 16 digits
  // are required, as the writer pads with zeros: 255 is written as 00000000000000ff.
  if (key == "stores" && w[1] != "-") {
    uint64_t digest = 0;
    if (w[1].size() != 16 || !Whole(w[1], digest, uint64_t{0}, UINT64_MAX, 16))
      return Fail("the stores' digest is 16 hex digits or -");
    h.stores = digest;
  }
  if (key == "screen" && !(Whole(w[1], h.width, 1, kMaxScreen) && Whole(w[2], h.height, 1, kMaxScreen)))
    return Fail("the screen is not two sizes from 1 to " + std::to_string(kMaxScreen));
  int flag = 0;
  if ((key == "touchscreen" || key == "developer") && !Whole(w[1], flag, 0, 1)) return Fail("expected 0 or 1");
  if (key == "touchscreen") h.touchScreen = flag != 0;
  if (key == "developer") h.developer = flag != 0;
  if (key == "scene" && !Name(w[1])) return Fail("the scene is not a scene's name");
  // The writer puts "-" for an empty scene name, because a line without a value would fail the
  // word count above.
  if (key == "scene") h.scene = w[1] == "-" ? "" : std::string(w[1]);
  if (key == "check-every" && !Whole(w[1], h.checkEvery, 1, kMaxCheckEvery))
    return Fail("check-every is not a number of frames from 1");
  return true;
}

// Here w[0] is "in", w[1] the frame number and w[2] the input's name, so values start at w[3].
// Body has made sure that there are at least three words, which keeps the subtraction below from
// wrapping round.
bool Parser::Call(const std::vector<std::string_view>& w, InputCall& c) {
  const CallName* found = nullptr;
  for (const CallName& n : kCallNames)
    if (n.name == w[2]) found = &n;
  if (!found) return Fail("unknown input '" + std::string(w[2]) + "'");
  c = {};
  c.kind = found->kind;
  const size_t args = w.size() - 3;
  const std::string what = "'" + std::string(found->name) + "'";
  // These helpers return true or record the error through Fail, which returns false, so a chain of
  // && stops at the first problem. `count` has to come first in each chain: `id` and `at` index
  // the words without checking how many there are.
  auto count = [&](size_t n) { return args == n || Fail(what + " takes " + std::to_string(n) + " value(s)"); };
  auto id = [&](size_t i, int max) { return Whole(w[i], c.id, 0, max) || Fail(what + ": not an id from 0 to " + std::to_string(max)); };
  auto at = [&](size_t i) {
    return (Real(w[i], c.pos.x, kMaxCoordinate) && Real(w[i + 1], c.pos.y, kMaxCoordinate)) ||
           Fail(what + ": not a position");
  };
  switch (c.kind) {
    case CallKind::TouchDown: {
      if (!count(4) || !id(3, kMaxFinger) || !at(4)) return false;
      for (int t = 0; t < 3; ++t)
        if (w[6] == kTouchTypes[t]) {
          c.type = static_cast<Platform::TouchType>(t);
          return true;
        }
      return Fail("unknown touch type '" + std::string(w[6]) + "'");
    }
    case CallKind::TouchMove:
    case CallKind::TouchUp: return count(3) && id(3, kMaxFinger) && at(4);
    case CallKind::MouseDown:
    case CallKind::MouseUp: return count(3) && id(3, 2) && at(4);
    case CallKind::TouchUpHere:
    case CallKind::TouchCancel: return count(1) && id(3, kMaxFinger);
    case CallKind::MouseMove:
    case CallKind::Scroll: return count(2) && at(3);
    case CallKind::KeyDown:
    case CallKind::KeyUp: {
      if (!count(1)) return false;
      // The file holds the key's name and the call holds its KeyCode as an int; EventText turns it
      // back with KeyCodeName.
      auto key = Platform::KeyCodeFromName(w[3]);
      if (!key) return Fail("unknown key '" + std::string(w[3]) + "'");
      c.id = static_cast<int>(*key);
      return true;
    }
    case CallKind::Text: return count(1) && (Unhex(w[3], c.text) || Fail("the text is not hex bytes"));
    case CallKind::ReleaseAll: return count(0);
  }
  return false;
}

// Tries the events without values first, then "pick" and "screen". Any other word is taken for an
// input call, so an unknown one is reported by Call.
bool Parser::Event(const std::vector<std::string_view>& w, RecordEvent& e) {
  using K = RecordEvent::Kind;
  e = {};
  const std::string_view what = w[2];
  const size_t args = w.size() - 3;
  struct Simple {
    std::string_view name;
    K kind;
  };
  for (Simple s : {Simple{"pause", K::Pause}, {"resume", K::Resume}, {"ad-skip", K::AdSkip}, {"ad-close", K::AdClose}})
    if (what == s.name) {
      e.kind = s.kind;
      return args == 0 || Fail("'" + std::string(what) + "' takes no value");
    }
  if (what == "pick") {
    e.kind = K::Pick;
    if (args != 2 || !Name(w[3]) || !Whole(w[4], e.a, 0, kMaxOption))
      return Fail("'pick' takes a name and an option number");
    e.name = w[3];
    return true;
  }
  if (what == "screen") {
    e.kind = K::Screen;
    return (args == 2 && Whole(w[3], e.a, 1, kMaxScreen) && Whole(w[4], e.b, 1, kMaxScreen)) ||
           Fail("'screen' takes two sizes from 1 to " + std::to_string(kMaxScreen));
  }
  e.kind = K::Input;
  return Call(w, e.input);
}

// Handles one line after the header. Each kind has a frame number as its second word, so that is
// read once, up front. A valid one-frame body is: in 1, frame 1, check 1, end 1, with the values
// left out.
bool Parser::Body(const std::vector<std::string_view>& w) {
  if (ended_) return Fail("nothing may follow the end line");
  uint64_t n = 0;
  if (w.size() < 2 || !Whole(w[1], n, uint64_t{0}, UINT64_MAX)) return Fail("expected a frame number after '" + std::string(w[0]) + "'");
  if (w[0] == "in") {
    // Inputs come before the frame they belong to, so their number is one past the last frame
    // read.
    if (n != lastFrame() + 1) return Fail("an input for frame " + std::to_string(n) + " after frame " + std::to_string(lastFrame()));
    if (w.size() < 3) return Fail("an input line names its input");
    RecordEvent e;
    if (!Event(w, e)) return false;
    pending_.push_back(std::move(e));
    return true;
  }
  if (w[0] == "frame") {
    if (n != lastFrame() + 1) return Fail("frame " + std::to_string(n) + " after frame " + std::to_string(lastFrame()));
    RecordFrame f;
    // Real limits only the size of the number, so a negative time needs its own test.
    if (w.size() != 3 || !Real(w[2], f.dt, kLongestFrame) || f.dt < 0)
      return Fail("a frame's time is a number of seconds from 0 to 10");
    f.events = std::move(pending_);
    // A moved-from vector is valid but its contents are unspecified; clearing it makes sure the
    // next frame starts with no inputs.
    pending_.clear();
    record_.frames.push_back(std::move(f));
    return true;
  }
  if (w[0] == "check") {
    // A check describes the frame just read. Before the first frame lastFrame() is 0 as well, so
    // "check 0" has to be refused separately.
    if (n != lastFrame() || n == 0) return Fail("a check of frame " + std::to_string(n) + " after frame " + std::to_string(lastFrame()));
    RecordCheck c{n, 0};
    if (w.size() != 3 || w[2].size() != 16 || !Whole(w[2], c.hash, uint64_t{0}, UINT64_MAX, 16))
      return Fail("a check is a hash of 16 hex digits");
    record_.checks.push_back(c);
    return true;
  }
  if (w[0] == "end") {
    if (w.size() != 2 || n != lastFrame()) return Fail("the end line says frame " + std::to_string(n) + ", the last frame is " + std::to_string(lastFrame()));
    // An input with no frame line after it would otherwise be dropped without a word.
    if (!pending_.empty()) return Fail("inputs after the last frame");
    ended_ = true;
    return true;
  }
  return Fail("unknown line '" + std::string(w[0]) + "'");
}

// Moves through three stages: the magic line, one line for each header key, then the body.
// Reaching the end of the text is not enough for success; an end line must have been read too.
RecordReadResult Parser::Run(std::string_view text) {
  size_t pos = 0;
  size_t header = 0;
  bool magic = false;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    // No newline can sit at text.size(), so this value doubles as the mark for a missing one,
    // tested below.
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    ++line_;
    // Every line the writer makes ends in a newline: one without was cut.
    if (eol == text.size()) return {std::nullopt, "cut off in line " + std::to_string(line_) + " (it has no end)"};
    pos = eol + 1;
    // Accepts a file whose line ends were turned into CRLF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto w = Tokens(line);
    bool ok = true;
    if (!magic) {
      int version = 0;
      if (w.size() != 2 || w[0] != kMagic) ok = Fail("not a slicemint record (it starts with '" + std::string(kMagic) + " 1')");
      else if (!Whole(w[1], version, 0, 1 << 30) || version != kVersion)
        ok = Fail("record version '" + std::string(w[1]) + "'; this build reads version " + std::to_string(kVersion));
      magic = true;
    } else if (w.empty()) {
      ok = Fail("an empty line");
    } else if (header < std::size(kHeaderKeys)) {
      ok = Header(kHeaderKeys[header++], w);
    } else {
      ok = Body(w);
    }
    if (!ok) return {std::nullopt, error_};
  }
  if (!magic) return {std::nullopt, "an empty file, not a slicemint record"};
  if (!ended_)
    return {std::nullopt, "cut off after frame " + std::to_string(lastFrame()) +
                              " (no end line: the session did not close, or the file was cut)"};
  return {std::move(record_), ""};
}

}  // namespace

// ---- Writing ---------------------------------------------------------------

RecordWriter::~RecordWriter() {
  // Closes a file that Finish did not get to. It has no end line then, so the reader reports it as
  // cut off.
  if (file_) std::fclose(file_);
}

// Mode "w" empties an existing file at once. The path is kept for the error message in Finish.
bool RecordWriter::Open(const std::filesystem::path& file, std::string& error) {
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) {
    error = "cannot write the record '" + file.string() + "'";
    return false;
  }
  path_ = file;
  return true;
}

// Call once, before any event or frame. The lines must keep the order of kHeaderKeys, since the
// reader goes by position.
void RecordWriter::Header(const RecordHeader& h) {
  if (!file_) return;
  char stores[20] = "-";
  // Sixteen digits and the terminating NUL fit in the 20 bytes.
  if (h.stores) std::snprintf(stores, sizeof stores, "%016" PRIx64, *h.stores);
  std::fprintf(file_,
               "%s %d\nseed %" PRIu64 "\nclock %s\nstores %s\nscreen %d %d\ntouchscreen %d\ndeveloper %d\nscene %s\n"
               "check-every %d\n",
               std::string(kMagic).c_str(), kVersion, h.seed, Platform::FormatIsoUtc(h.clock).c_str(), stores, h.width,
               h.height, h.touchScreen ? 1 : 0, h.developer ? 1 : 0, h.scene.empty() ? "-" : h.scene.c_str(),
               h.checkEvery);
}

// `frame` is the number of the frame about to be written, one past the last, or the reader refuses
// the line. Failed writes are not reported here: the stream keeps its error flag until Finish
// looks at it.
void RecordWriter::Event(uint64_t frame, const RecordEvent& event) {
  if (file_) std::fprintf(file_, "in %" PRIu64 " %s\n", frame, EventText(event).c_str());
}

void RecordWriter::Frame(uint64_t frame, float dt) {
  if (file_) std::fprintf(file_, "frame %" PRIu64 " %s\n", frame, FloatText(dt).c_str());
}

void RecordWriter::Check(uint64_t frame, uint64_t hash) {
  if (file_) std::fprintf(file_, "check %" PRIu64 " %016" PRIx64 "\n", frame, hash);
}

// `frames` must equal the number of frames written, because the reader compares the two. Without
// an open file this does nothing and succeeds.
bool RecordWriter::Finish(uint64_t frames, std::string& error) {
  if (!file_) return true;
  std::fprintf(file_, "end %" PRIu64 "\n", frames);
  // The error flag has to be read before fclose, after which the stream may not be touched. fclose
  // flushes what is still buffered and can itself fail, for example on a full disk, so both
  // results count.
  const bool failed = std::ferror(file_) != 0;
  const bool closed = std::fclose(file_) == 0;
  // Keeps the destructor from closing the file a second time.
  file_ = nullptr;
  if (failed || !closed) {
    error = "the record '" + path_.string() + "' could not be written in full";
    return false;
  }
  return true;
}

RecordReadResult ParseRecord(std::string_view text) { return Parser().Run(text); }

RecordReadResult LoadRecord(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {std::nullopt, "cannot read the record '" + file.string() + "'"};
  if (std::filesystem::file_size(file, ec) > kMaxRecordBytes)
    return {std::nullopt, file.string() + ": larger than any record (1 GiB)"};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit on `text`, not on `in`, so it passes this test and gets the
  // parser's own message about an empty file.
  if (!in && !in.eof()) return {std::nullopt, "cannot read the record '" + file.string() + "'"};
  RecordReadResult r = ParseRecord(text.str());
  // The parser knows only line numbers, so the file's name is put in front here.
  if (!r.record) r.error = file.string() + ": " + r.error;
  return r;
}

}  // namespace App
