/*
 * Checks that a comma-separated list of names turns off the speed-ups it names, and that one
 * unknown name fails the whole list with nothing turned off. The two switches are file-level
 * objects whose state outlives a test, so the fixture turns everything on again after each one.
 */
#include "platform/core/speed_up.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

SpeedUp kAlpha{"test-alpha", "a switch of this test"};
SpeedUp kBeta{"test-beta", "another one"};

class SpeedUpTest : public ::testing::Test {
 protected:
  void TearDown() override { SpeedUp::SetAll(true); }
};

TEST_F(SpeedUpTest, NamesTurnOffWhatTheyNameAndNothingOnAnError) {
  struct Case {
    const char* names;
    bool ok, alpha, beta;
  };
  const Case cases[] = {
      {"", true, true, true},
      {"test-alpha", true, false, true},
      {"test-beta,,test-alpha", true, false, false},
      {"all", true, false, false},
      {"test-alpha,warp", false, true, true},
      {"test-alph", false, true, true},
  };
  for (const Case& c : cases) {
    // Without this, switches turned off by the case before would still be off.
    SpeedUp::SetAll(true);
    std::string error;
    EXPECT_EQ(SpeedUp::TurnOff(c.names, error), c.ok) << c.names;
    EXPECT_EQ(kAlpha.on(), c.alpha) << c.names;
    EXPECT_EQ(kBeta.on(), c.beta) << c.names;
    if (!c.ok) {
      EXPECT_NE(error.find("no speed-up named"), std::string::npos) << error;
    }
  }
  EXPECT_EQ(SpeedUp::Find("test-beta"), &kBeta);
  EXPECT_NE(SpeedUp::Describe().find("test-alpha, test-beta"), std::string::npos) << SpeedUp::Describe();
}

}  // namespace
}  // namespace Platform
