#include "platform/ui/rect_transform.h"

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
    EXPECT_EQ(s, (Rect{c.canvas.x / 2, c.canvas.y / 2, c.canvas.width / 2, c.canvas.height / 2})) << c.what;
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParentAndFollowItsScale) {
  GameObject* canvas = MakeCanvas();
  RectTransform* half = MakeRect(canvas, "bottom half", {0, 0}, {0, 0});
  half->SetAnchors({0, 0}, {1, 0.5f});
  RectTransform* child = MakeRect(half->gameObject(), "child", {0, 0}, {100, 100});
  EXPECT_EQ(child->canvasRect(), (Rect{490, 430, 100, 100}));

  // Scale about the parent's pivot (its centre at 540, 480).
  half->transform()->SetLocalScale({2, 2, 1});
  EXPECT_EQ(child->canvasRect(), (Rect{440, 380, 200, 200}));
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
  EXPECT_FLOAT_EQ(canvas->size().x, 1920.0f);
  EXPECT_FLOAT_EQ(canvas->size().y, 1920.0f);
}

}  // namespace
}  // namespace Platform::UI
