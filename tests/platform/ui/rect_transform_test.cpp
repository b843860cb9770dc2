/*
 * Pins the arithmetic that turns anchors, pivot, offset and size into canvas and screen
 * rectangles. Each test builds a small tree with the fixture's MakeCanvas and MakeRect, sets the
 * fields it is about and reads the rectangles back at once, with no tick between. The expected
 * numbers assume a 1080 x 1920 reference canvas with its origin at the bottom left. The last test
 * computes the same rectangles in two ways and compares them.
 */
#include "platform/ui/rect_transform.h"

#include <cstring>

#include "platform/core/speed_up.h"
#include "ui_fixture.h"

namespace Platform::UI {
namespace {

class RectTransformTest : public Testing::UIFixture {};

struct LayoutCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect canvas;  // reference units
};

TEST_F(RectTransformTest, AnchoredRectsMapFromReferenceToA540x960Screen) {
  // The size is the anchor span plus sizeDelta, and the pivot lands at its share of that span plus
  // anchoredPosition. For the left column the height is 1920 - 100 = 1820, the pivot sits at y 960
  // and the bottom edge at 960 - 910 = 50.
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, {0, 30, 1080, 200}},
      {"left column, offset pivot", {0, 0}, {0, 1}, {0, 0.5f}, {50, 0}, {300, -100}, {50, 50, 300, 1820}},
  };
  GameObject* canvas = MakeCanvas();
  for (const LayoutCase& c : cases) {
    RectTransform* rt = MakeRect(canvas, c.what, {0, 0}, {0, 0});
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    EXPECT_EQ(rt->canvasRect(), c.canvas) << c.what;
    const Rect s = rt->screenRect();
    // 540 / 1080 and 960 / 1920 are both a half, so one factor serves both axes.
    EXPECT_EQ(s, (Rect{c.canvas.x / 2, c.canvas.y / 2, c.canvas.width / 2, c.canvas.height / 2})) << c.what;
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParentAndFollowItsScale) {
  GameObject* canvas = MakeCanvas();
  RectTransform* half = MakeRect(canvas, "bottom half", {0, 0}, {0, 0});
  half->SetAnchors({0, 0}, {1, 0.5f});
  RectTransform* child = MakeRect(half->gameObject(), "child", {0, 0}, {100, 100});
  // The parent spans 1080 x 960, so the child's corner is at 540 - 50 and 480 - 50.
  EXPECT_EQ(child->canvasRect(), (Rect{490, 430, 100, 100}));

  // Scale about the parent's pivot (its centre at 540, 480).
  half->transform()->SetLocalScale({2, 2, 1});
  EXPECT_EQ(child->canvasRect(), (Rect{440, 380, 200, 200}));
  // The child shrinks about its own pivot, here the same point as the parent's, so 2 x 0.5
  // restores the first rectangle.
  child->transform()->SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(child->canvasRect(), (Rect{490, 430, 100, 100}));
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeightOnAnotherAspect) {
  Screen::SetSize(1080, 1080);
  GameObject* go = MakeCanvas();
  Canvas* canvas = go->GetComponent<Canvas>();
  canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  EXPECT_EQ(go->GetComponent<RectTransform>()->canvasRect(), (Rect{0, 0, 1080, 1080}));
  canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1080.0f / 1920.0f);
  // Matching the height gives 0.5625, and 1080 / 0.5625 = 1920 units on both sides of the square
  // screen.
  EXPECT_FLOAT_EQ(canvas->size().x, 1920.0f);
  EXPECT_FLOAT_EQ(canvas->size().y, 1920.0f);
}

// The chain walk must give the very bits of the per-level asks: scaled and
// offset parents, a nested canvas, and an element whose parent has no rect
// (it lays out in its canvas, unscaled by what is above).
TEST_F(RectTransformTest, ChainedCanvasRectsAreTheBitsOfTheLevelByLevelOnes) {
  GameObject* canvas = MakeCanvas();
  // Fractions that a float cannot hold exactly let a changed order of operations show in the last
  // bits.
  RectTransform* a = MakeRect(canvas, "a", {13.3f, -7.1f}, {333.3f, 271.9f});
  a->SetAnchors({0.1f, 0.2f}, {0.7f, 0.9f});
  a->pivot = {0.3f, 0.8f};
  a->transform()->SetLocalScale({1.37f, 0.61f, 1});
  RectTransform* b = MakeRect(a->gameObject(), "b", {-3.7f, 11.9f}, {77.7f, 41.3f});
  b->transform()->SetLocalScale({-0.83f, 1.19f, 1});
  b->gameObject()->AddComponent<Canvas>();  // nested: laid out like any element
  RectTransform* c = MakeRect(b->gameObject(), "c", {5.1f, 2.9f}, {19.1f, 23.7f});
  c->SetAnchors({0, 0}, {1, 0.5f});
  c->pivot = {0.9f, 0.1f};
  c->transform()->SetLocalScale({1.07f, 0.93f, 1});
  GameObject* bare = scene->CreateGameObject("no rect", c->transform());
  bare->transform()->SetLocalScale({3, 3, 1});
  RectTransform* d = MakeRect(bare, "d", {31.7f, -17.3f}, {55.5f, 44.4f});
  RectTransform* e = MakeRect(d->gameObject(), "e", {1.3f, 1.7f}, {9.9f, 8.8f});
  e->transform()->SetLocalScale({0.77f, 1.31f, 1});

  SpeedUp* chain = SpeedUp::Find("rect-chain");
  ASSERT_NE(chain, nullptr);
  for (const RectTransform* rt : {canvas->GetComponent<RectTransform>(), a, b, c, d, e}) {
    chain->Set(false);
    const Rect plain = rt->canvasRect();
    chain->Set(true);
    const Rect chained = rt->canvasRect();
    // Comparing bytes also tells 0 from -0, which == on floats does not.
    EXPECT_EQ(std::memcmp(&plain, &chained, sizeof(Rect)), 0) << rt->gameObject()->name();
  }
}

}  // namespace
}  // namespace Platform::UI
