/*
 * Exercises RemoteConfig through two entrances: LoadText with JSON held in memory, and Load with
 * an optional named file and a data directory in which remote_config.json is looked for. Results
 * are read back through HasKey and the typed getters, which give the caller's default when a value
 * is absent or does not convert. The log is reached through static calls, so tests that expect a
 * message clear it before loading and search it afterwards. Bad input is tried at two scales: a
 * whole text that is refused, and one value that is dropped while its neighbours stay readable.
 */
#include "platform/services/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::TempDataDir;

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller loads it. Opening it truncates, so a loop can reuse one name.
void WriteFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

bool LoggedContaining(std::string_view text) {
  for (const auto& line : Log::Recent())
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

class RemoteConfigValues : public ::testing::Test {
 protected:
  void SetUp() override {
    // In the raw string the backslashes reach the parser, so level_orders is a JSON string holding
    // JSON text, not a nested object. A failed ASSERT here makes gtest skip the test body.
    ASSERT_EQ(config.LoadText(R"({
      "level_orders": "{\"orders\":[1,2,3]}",
      "whole": 7, "negative": -3, "fraction": 2.5, "huge": 1e12, "bigint": 9223372036854775807,
      "yes": true, "no": false, "numtext": "42", "floattext": "0.25", "flagtext": "false",
      "nothing": null, "record": {"a": 1}, "list": [1, 2]
    })"),
              RemoteConfigStatus::Loaded);
  }
  RemoteConfig config;
};

TEST_F(RemoteConfigValues, TypedGettersConvertOrFallBack) {
  struct Case {
    const char* key;
    std::string asString;
    // Stays at -1 unless the value is a whole number that fits int: 2.5 has a fraction and 1e12 is
    // above 2147483647, while true and false give 1 and 0.
    int asInt;
    float asFloat;
    bool asBool;
  };
  // Defaults are "def", -1, -1.5f and a bool that differs from the expected
  // conversion where one exists, so a fallback always shows.
  const Case cases[] = {
      {"whole", "7", 7, 7.0f, true},
      {"negative", "-3", -3, -3.0f, true},
      {"fraction", "2.5", -1, 2.5f, true},
      {"huge", "1000000000000.0", -1, 1e12f, true},
      {"bigint", "9223372036854775807", -1, 9.223372e18f, true},
      {"yes", "true", 1, -1.5f, true},
      {"no", "false", 0, -1.5f, false},
      {"numtext", "42", 42, 42.0f, true},
      {"floattext", "0.25", -1, 0.25f, true},
      {"flagtext", "false", -1, -1.5f, false},
      {"nothing", "def", -1, -1.5f, true},
      {"record", R"({"a":1})", -1, -1.5f, true},
      {"list", "[1,2]", -1, -1.5f, true},
      {"absent", "def", -1, -1.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(config.GetString(c.key, "def"), c.asString);
    EXPECT_EQ(config.GetInt(c.key, -1), c.asInt);
    EXPECT_FLOAT_EQ(config.GetFloat(c.key, -1.5f), c.asFloat);
    // A key whose conversion is "true" must not merely echo the default.
    EXPECT_EQ(config.GetBool(c.key, true), c.asBool);
  }
  // The table read record with the default true and got true; false here shows the object falls
  // back rather than converts.
  EXPECT_FALSE(config.GetBool("record", false));
  // A null value still counts as a present key, although the getters gave their defaults for it.
  EXPECT_TRUE(config.HasKey("nothing"));
  EXPECT_FALSE(config.HasKey("absent"));
  EXPECT_EQ(config.GetString("level_orders"), R"({"orders":[1,2,3]})");
}

TEST(RemoteConfig, FileThatDoesNotParseGivesDefaultsAndALogLine) {
  TempDataDir dir;
  // The array and the bare string are valid JSON; their refusal shows that the top level must be
  // an object.
  const char* bad[] = {"{\"interIsActivate\": fals", "[1, 2]", "", "\"text\""};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    WriteFile(dir.path() / "remote_config.json", text);
    Log::Clear();
    RemoteConfig config;
    // Gives the object a value to lose: after the failed Load the key must be gone, not left over
    // from this text.
    config.LoadText(R"({"interIsActivate": true})");
    EXPECT_EQ(config.Load(std::nullopt, dir.path()), RemoteConfigStatus::Malformed);
    EXPECT_TRUE(LoggedContaining("remote_config.json"));
    EXPECT_TRUE(config.GetBool("interIsActivate", false) == false);
    EXPECT_FALSE(config.HasKey("interIsActivate"));
  }
}

TEST(RemoteConfig, MissingAndUnreadableFiles) {
  TempDataDir dir;
  RemoteConfig config;
  EXPECT_EQ(config.Load(std::nullopt, dir.path()), RemoteConfigStatus::Missing);
  EXPECT_EQ(config.GetInt("bannerIsActivate", 3), 3);
  // A named file is the user's request: its absence is an error to report.
  EXPECT_EQ(config.Load(dir.path() / "nope.json", dir.path()), RemoteConfigStatus::Unreadable);
  EXPECT_EQ(config.Load(dir.path(), dir.path()), RemoteConfigStatus::Unreadable);

  WriteFile(dir.path() / "mine.json", R"({"interIsActivate": false})");
  WriteFile(dir.path() / "remote_config.json", R"({"interIsActivate": true})");
  // remote_config.json holds the opposite value, so reading false proves the named file wins.
  EXPECT_EQ(config.Load(dir.path() / "mine.json", dir.path()), RemoteConfigStatus::Loaded);
  EXPECT_FALSE(config.GetBool("interIsActivate", true));
  EXPECT_EQ(config.Load(std::nullopt, dir.path()), RemoteConfigStatus::Loaded);
  EXPECT_TRUE(config.GetBool("interIsActivate", false));
}

// Hostile files: each spoils only the key it is in, within bounded memory
// and stack, with one log line that names the key.
TEST(RemoteConfig, DeepLongAndBadBytesSpoilOnlyTheirKey) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const struct {
    const char* what;
    // The bad UTF-8 literal is split after \xff because a hex escape swallows every hex digit that
    // follows, and the 0 would join it.
    std::string value;  // JSON text of the spoiled key's value
  } cases[] = {
      {"deep array", deep},
      {"deep inside an object", "{\"a\": " + deep + "}"},
      {"long text", "\"" + std::string(RemoteConfig::kMaxTextBytes + 1, 'x') + "\""},
      {"bad UTF-8", "\"{\\\"durations\\\":[6\xff" "0]}\""},
      {"lone continuation byte", "\"\x80\""},
      {"overlong slash", "\"\xc0\xaf\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    RemoteConfig config;
    const std::string text = "{\"before\": 3, \"spoiled\": " + c.value + ", \"after\": \"kept\"}";
    ASSERT_EQ(config.LoadText(text), RemoteConfigStatus::Loaded);
    EXPECT_FALSE(config.HasKey("spoiled"));
    EXPECT_EQ(config.GetInt("before"), 3);
    EXPECT_EQ(config.GetString("after"), "kept");
    EXPECT_TRUE(LoggedContaining("\"spoiled\""));
    // Keeps a value of 200,000 brackets from being copied whole into the log.
    for (const auto& line : Log::Recent()) EXPECT_LE(line.text.size(), Log::kMaxLineBytes + 40);
  }
}

TEST(RemoteConfig, DepthAndSizeLimitsHoldAtTheirEdge) {
  RemoteConfig config;
  // Exactly kMaxDepth levels and exactly kMaxTextBytes bytes are still accepted, so both limits
  // are inclusive.
  const std::string deepest = std::string(RemoteConfig::kMaxDepth, '[') + std::string(RemoteConfig::kMaxDepth, ']');
  ASSERT_EQ(config.LoadText("{\"k\": " + deepest + ", \"t\": \"" + std::string(RemoteConfig::kMaxTextBytes, 'y') + "\"}"),
            RemoteConfigStatus::Loaded);
  EXPECT_TRUE(config.HasKey("k"));
  EXPECT_EQ(config.GetString("t").size(), RemoteConfig::kMaxTextBytes);
  // The object and the two arrays of [[1]] make 3. Brackets inside strings add nothing; counting
  // the four in "a" would give 5.
  EXPECT_EQ(JsonNestingDepth("{\"a\": \"[[[[\", \"b\": [[1]], \"c\": \"\\\"[\"}"), 3u);
}

TEST(RemoteConfig, FileLargerThanTheLimitIsRefusedWhole) {
  TempDataDir dir;
  const std::string big = "{\"k\": \"" + std::string(50 << 20, 'z') + "\"}";  // a 50 MB value
  WriteFile(dir.path() / "remote_config.json", big);
  Log::Clear();
  RemoteConfig config;
  EXPECT_EQ(config.Load(std::nullopt, dir.path()), RemoteConfigStatus::Malformed);
  EXPECT_FALSE(config.HasKey("k"));
  EXPECT_TRUE(LoggedContaining("remote_config.json"));
}

}  // namespace
}  // namespace Platform
