/*
 * Plays the double knife offer through the game scene's own pop-up, once for each way it can end.
 * The advertisement policy is set first, then the pop-up is shown and one of its buttons pressed,
 * and after the advertisement's time the knife and the offer button must agree on what was
 * granted.
 */
#include "cutting/negative_knife.h"

#include <gtest/gtest.h>

#include <string>

#include "content/game_scene_fixture.h"
#include "offers/offer_button.h"
#include "offers/pop_up_panel.h"
#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace {

using Game::Scripts::Play::NegativeKnife;
using Game::Scripts::Play::PopUpPanel;
using TovmarGame::Managers::MonetizationType;

// One way through the offer. For the declined case the policy plays no part, as no advertisement
// is shown.
struct DoubleKnifeCase {
  const char* name;
  Platform::AdPolicy policy;
  const char* button;
  int seconds;  // of double knife granted; 0 for none
};

class NegativeKnifeTest : public GameSceneFixture, public ::testing::WithParamInterface<DoubleKnifeCase> {};

// The double knife offer: watched to the end gives the long one, declined
// the short one, an advertisement not watched none at all.
TEST_P(NegativeKnifeTest, TheOfferGrantsTheDoubleKnifeOfItsChoice) {
  const DoubleKnifeCase& c = GetParam();
  Run({.frames = 90});  // the ad network is ready after a second
  Platform::AdNetwork::Current().SetPolicy(c.policy);
  auto* knife = engine_->FindFirst<NegativeKnife>();
  ASSERT_NE(knife, nullptr);
  PopUpPanel::Current()->OnShowPopUp(MonetizationType::DoubleKnife);
  Frames(95);
  Platform::UI::FindByAutomationName(c.button)->GetComponent<Platform::UI::Button>()->Press();
  // At sixty frames a second this is 6 s, less than the shortest grant of 10 s, so a granted knife
  // is still running at the checks.
  Frames(6 * 60);  // past any advertisement
  EXPECT_EQ(knife->IsRunning(), c.seconds > 0);
  auto* button = PopUpPanel::Current()->GetTargetOfferButton(MonetizationType::DoubleKnife);
  if (c.seconds > 0) {
    // Second() still gives the full grant after those frames, so it is the length and not the time
    // left.
    EXPECT_EQ(button->Second(), c.seconds);
    EXPECT_TRUE(button->IsCountingDown());
  } else {
    EXPECT_FALSE(button->gameObject()->activeSelf());
  }
}

// The lambda turns the case name into the test's suffix. Gtest wants these unique and made of
// letters, digits or underscores, so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Choices, NegativeKnifeTest,
                         ::testing::Values(DoubleKnifeCase{"watched", Platform::AdPolicy::Finish, "popup.reward", 40},
                                           DoubleKnifeCase{"skipped", Platform::AdPolicy::Skip, "popup.reward", 0},
                                           DoubleKnifeCase{"failed", Platform::AdPolicy::Fail, "popup.reward", 0},
                                           DoubleKnifeCase{"declined", Platform::AdPolicy::Finish, "popup.nothanks", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
