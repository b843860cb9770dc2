/*
 * Checks that ResolveSessionOptions settles the command-line values by itself, with no game run.
 * Each row of a table changes at most one field of otherwise default arguments, and its expected
 * text says whether that is fine or which option is blamed. A second test follows a seed from its
 * text into the session options.
 */
#include "app/sim_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// set is a plain function pointer, so the lambdas in the table cannot capture anything. error need
// only be the start of the message, which lets a row pin the option's name and leave the rest of
// the wording free.
struct Case {
  const char* what;
  void (*set)(App::SimArgs&);
  const char* error;  // "" when the arguments are good
};

// Every one of these fails before a store is opened; RunSim only goes on
// to start the game once ResolveSessionOptions says yes.
const Case kCases[] = {
    {"defaults", [](App::SimArgs&) {}, ""},
    {"seed 0", [](App::SimArgs& a) { a.seedText = "0"; }, ""},
    {"largest seed", [](App::SimArgs& a) { a.seedText = "18446744073709551615"; }, ""},
    {"seed -1", [](App::SimArgs& a) { a.seedText = "-1"; }, "--seed: '-1' is not a whole number"},
    {"empty seed", [](App::SimArgs& a) { a.seedText = ""; }, "--seed: '' is not a whole number"},
    {"seed past 2^64", [](App::SimArgs& a) { a.seedText = "18446744073709551616"; }, "--seed: '1844"},
    {"seed 1.5", [](App::SimArgs& a) { a.seedText = "1.5"; }, "--seed: '1.5'"},
    {"seed +3", [](App::SimArgs& a) { a.seedText = "+3"; }, "--seed: '+3'"},
    {"hours -1", [](App::SimArgs& a) { a.hours = -1; }, "--hours: "},
    {"hours 0", [](App::SimArgs& a) { a.hours = 0; }, "--hours: "},
    {"hours nan", [](App::SimArgs& a) { a.hours = std::nan(""); }, "--hours: "},
    {"hours inf", [](App::SimArgs& a) { a.hours = std::numeric_limits<double>::infinity(); }, "--hours: "},
    {"hours 1e15", [](App::SimArgs& a) { a.hours = 1e15; }, "--hours: "},
    {"hours at the limit", [](App::SimArgs& a) { a.hours = App::kMaxHours; }, ""},
    {"now at the latest", [](App::SimArgs& a) { a.nowText = "2200-12-31T23:59:59"; }, ""},
    {"now overflowing", [](App::SimArgs& a) { a.nowText = "9999-12-31T23:59:59"; }, "--now: '9999"},
    {"now on no day", [](App::SimArgs& a) { a.nowText = "2024-02-30"; }, "--now: '2024-02-30'"},
    {"now with no zone", [](App::SimArgs& a) { a.nowText = "2024-02-01T10:00:00+99:00"; }, "--now: "},
    {"ads", [](App::SimArgs& a) { a.adsText = "sometimes"; }, "--ads: "},
    {"fps 0", [](App::SimArgs& a) { a.session.fps = 0; }, "--fps: "},
};

TEST(SimCommand, ArgumentsAreCheckedBeforeTheGameStarts) {
  for (const Case& c : kCases) {
    // Fresh arguments for each row, so one row's change cannot carry over to the next.
    App::SimArgs args;
    c.set(args);
    std::string error;
    const bool ok = App::ResolveSessionOptions(args, error);
    if (*c.error == '\0') {
      EXPECT_TRUE(ok) << c.what << ": " << error;
    } else {
      EXPECT_FALSE(ok) << c.what;
      // rfind from position 0 can match only at the very start, so it gives 0 for a prefix and
      // npos otherwise.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
  }
}

TEST(SimCommand, SeedIsParsedIntoTheSession) {
  App::SimArgs args;
  args.seedText = "18446744073709551615";
  std::string error;
  ASSERT_TRUE(App::ResolveSessionOptions(args, error)) << error;
  // 2^64 - 1 comes through whole; the next number, ending in 616, is refused in the table above.
  EXPECT_EQ(args.session.seed, std::numeric_limits<uint64_t>::max());
}

}  // namespace
