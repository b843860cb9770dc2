/*
 * Covers turning script text into a list of commands, and the errors for text or files that cannot
 * be used. ParseScript works on a string and LoadScript on a path, and both hand back a result
 * whose script is empty when its error says why. Error texts are compared whole, so their wording
 * is pinned too.
 */
#include "app/script.h"

#include <gtest/gtest.h>

namespace {

using Kind = App::ScriptLine::Kind;

TEST(Script, ParsesEveryCommandAndSkipsComments) {
  const auto r = App::ParseScript(
      "# a first run\n"
      "wait 0.5\n"
      "tap\n"
      "tap 0.5 0.25   # near the top\n"
      "press 0 1\nrelease\n"
      "click upgrade.Speed.buy\nhold shop.stack.OneCent 2\n"
      "tapobj customer.0\nkey a\nads skip\ndump out.json\n\nquit\ncrash\n");
  ASSERT_TRUE(r.script) << r.error;
  const auto& l = r.script->lines;
  ASSERT_EQ(l.size(), 13u);
  EXPECT_EQ(l[0].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(l[0].seconds, 0.5);
  EXPECT_LT(l[1].x, 0);  // anywhere in the play area
  EXPECT_FLOAT_EQ(l[2].y, 0.25f);
  EXPECT_EQ(l[2].lineNumber, 4);
  EXPECT_EQ(l[5].name, "upgrade.Speed.buy");
  EXPECT_EQ(l[6].kind, Kind::Hold);
  EXPECT_DOUBLE_EQ(l[6].seconds, 2);
  EXPECT_EQ(l[9].name, "skip");
  EXPECT_EQ(l[11].kind, Kind::Quit);
}

TEST(Script, BadLinesNameTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  // 604800 s is seven days. The number must be finite and fill the whole word, so 1s, nan and inf
  // fail along with -1; 1e39 would fit a double but is far past the limit.
  const Case cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
      {"wait\n", "line 1: expected 'wait SECONDS'"},
      {"wait -1\n", "line 1: wait needs a number of seconds from 0 to 604800"},
      {"wait 1s\n", "line 1: wait needs a number of seconds from 0 to 604800"},
      {"wait 1e300\n", "line 1: wait needs a number of seconds from 0 to 604800"},
      {"wait nan\n", "line 1: wait needs a number of seconds from 0 to 604800"},
      {"wait inf\n", "line 1: wait needs a number of seconds from 0 to 604800"},
      {"hold freecoin 1e39\n", "line 1: hold needs a number of seconds from 0 to 604800"},
      {"hold freecoin -0.5\n", "line 1: hold needs a number of seconds from 0 to 604800"},
      {"\n\ntap 2 0\n", "line 3: coordinates are numbers from 0 to 1"},
      {"tap 0.5\n", "line 1: expected 'tap [X Y]'"},
      {"ads maybe\n", "line 1: ad policy is one of finish, skip, fail, unavailable"},
      {"click\n", "line 1: expected 'click NAME'"},
      {"quit now\n", "line 1: expected 'quit'"},
  };
  for (const Case& c : cases) {
    const auto r = App::ParseScript(c.text);
    EXPECT_FALSE(r.script) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
}

TEST(Script, UnreadableFileIsAnError) {
  const auto r = App::LoadScript("/nonexistent/dir/script.sm");
  EXPECT_FALSE(r.script);
  EXPECT_EQ(r.error, "cannot read script '/nonexistent/dir/script.sm'");
}

// On Linux a directory can be opened like a file and fails only when read, so it has a message of
// its own.
TEST(Script, DirectoryIsAnError) {
  const auto r = App::LoadScript("/");
  EXPECT_FALSE(r.script);
  EXPECT_EQ(r.error, "cannot read script '/': a directory");
}

// The upper limit itself is allowed, for wait and hold alike.
TEST(Script, LongestWaitIsAccepted) {
  const auto r = App::ParseScript("wait 604800\nhold freecoin 604800\n");
  ASSERT_TRUE(r.script) << r.error;
  EXPECT_DOUBLE_EQ(r.script->lines[1].seconds, App::kMaxScriptSeconds);
}

}  // namespace
