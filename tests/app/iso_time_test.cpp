#include "app/iso_time.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::system_clock;

int64_t Epoch(std::string_view text) {
  const auto t = App::ParseIsoTime(text);
  EXPECT_TRUE(t) << text;
  return t ? std::chrono::duration_cast<std::chrono::seconds>(t->time_since_epoch()).count() : 0;
}

TEST(IsoTime, ReadsUtcAndOffsets) {
  EXPECT_EQ(Epoch("1970-01-01T00:00:00Z"), 0);
  EXPECT_EQ(Epoch("2024-02-29T12:00:00Z"), 1709208000);
  EXPECT_EQ(Epoch("2024-02-29T14:00:00+02:00"), 1709208000);
  EXPECT_EQ(Epoch("2024-02-29T00:00:00-12:00"), 1709208000);
  EXPECT_EQ(Epoch("2200-12-31T23:59:59Z"), 7289654399);
  EXPECT_EQ(Epoch("2026-01-01T00:00:00+14:00"), 1767225600 - 14 * 3600);
}

// Digits past the nanosecond change nothing, however many there are: a
// fraction of hundreds of zeros once underflowed the conversion and threw.
TEST(IsoTime, FractionsKeepNanosecondsOnly) {
  const auto nanos = [](std::string_view text) {
    const auto t = App::ParseIsoTime(text);
    EXPECT_TRUE(t) << text;
    return t ? std::chrono::duration_cast<std::chrono::nanoseconds>(t->time_since_epoch()).count() % 1000000000 : -1;
  };
  EXPECT_EQ(nanos("2026-01-01T00:00:00.25Z"), 250000000);
  EXPECT_EQ(nanos("2026-01-01T00:00:00,5Z"), 500000000);
  EXPECT_NEAR(nanos("2026-01-01T00:00:00.1234567899999Z"), 123456789, 1);
  EXPECT_EQ(nanos("2011-12-23T10:00:08," + std::string(330, '0') + "42224"), 0);
}

TEST(IsoTime, RefusesWhatIsNotADateTimeOfTheGame) {
  const char* cases[] = {
      "",                          // nothing
      "2024-02-30",                // no such day
      "2023-02-29T00:00:00Z",      // not a leap year
      "2100-02-29T00:00:00Z",      // centuries are not leap years
      "2024-04-31T00:00:00Z",      // April has 30
      "2024-13-01T00:00:00Z",      // no such month
      "2024-01-01T24:00:00Z",      // no such hour
      "2024-01-01T10:00:00+99:00", // no such zone
      "2024-01-01T10:00:00+14:01",
      "2024-01-01T10:00:00-15:00",
      "2024-01-01T10:00:00+02:60",
      "9999-12-31T23:59:59",       // the clock's nanoseconds would overflow
      "9999-12-31T23:59:59Z",
      "1969-12-31T23:59:59Z",      // before the clock's epoch
      "2024-01-01T10:00:00Zjunk",
      "2024-1-01",
  };
  for (const char* text : cases) EXPECT_FALSE(App::ParseIsoTime(text)) << text;
}

}  // namespace
