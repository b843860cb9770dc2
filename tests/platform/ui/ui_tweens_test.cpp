/*
 * Checks that UI tweens arrive exactly at their end values and stop when their element is
 * destroyed.
 */
#include "platform/ui/ui_tweens.h"

#include "ui_fixture.h"

namespace Platform::UI {
namespace {

class UITweensTest : public Testing::UIFixture {};

TEST_F(UITweensTest, FillFadeAndColourReachTheirEnds) {
  GameObject* canvas = MakeCanvas();
  Image* bar = MakeImage(canvas, "bar", {0, 0}, {100, 10});
  bar->SetFillAmount(0);
  auto* group = canvas->AddComponent<CanvasGroup>();
  UITweens::FillAmount(bar, 1, 0.5f);
  UITweens::Fade(group, 0, 0.5f);
  UITweens::Color(bar, Platform::Color(1, 0, 0, 0.5f), 0.5f);
  // 40 frames are about 0.67 s, past the 0.5 s of the tweens.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(bar->color, Platform::Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(bar->drawnAlpha(), 0);
}

TEST_F(UITweensTest, DestroyedElementStopsItsTween) {
  GameObject* canvas = MakeCanvas();
  Image* bar = MakeImage(canvas, "bar", {0, 0}, {100, 10});
  Tween t = UITweens::FillAmount(bar, 0, 1);
  Frame();
  DestroyImmediate(bar->gameObject());
  Frame();
  Frame();
  // About 0.05 s of a 1 s tween has passed, so it is the destruction that ended it, not its
  // duration.
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(UITweens::FillAmount(nullptr, 1, 1).IsActive());
}

}  // namespace
}  // namespace Platform::UI
