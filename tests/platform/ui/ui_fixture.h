/*
 * Gives UI tests a tree to act on and a way to drive it. The builders create objects in one scene,
 * touches go to the engine's input module in screen pixels, and Frame() ticks the engine so that
 * they take effect. Buttons report back through the shared clicks list, which a test reads after
 * its frames.
 */
#pragma once
// A 540 x 960 screen with an engine, one scene and builders for UI trees.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/input/input_module.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI::Testing {

class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(540, 960); }
  // The screen size outlives the fixture, so later tests would inherit 540 x 960 without this.
  void TearDown() override { Screen::SetSize(1080, 1920); }

  GameObject* MakeCanvas(int sortingOrder = 0) {
    GameObject* go = scene->CreateGameObject("Canvas");
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
  }
  // A rect anchored at the parent's centre, placed by its centre in reference units.
  RectTransform* MakeRect(GameObject* parent, const std::string& name, Vector2 centreOffset,
                          Vector2 size) {
    // Anchors and pivot keep the RectTransform defaults; a test that wants others sets them on the
    // returned rect.
    GameObject* go = scene->CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = centreOffset;
    rt->sizeDelta = size;
    return rt;
  }
  Image* MakeImage(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    return MakeRect(parent, name, centre, size)->gameObject()->AddComponent<Image>();
  }
  Button* MakeButton(GameObject* parent, const std::string& name, Vector2 centre = {0, 0},
                     Vector2 size = {200, 100}) {
    RectTransform* rt = MakeRect(parent, name, centre, size);
    rt->automationName = name;
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->targetGraphic = image;
    // The name is captured by value because the listener outlives this call. Buttons that share a
    // name cannot be told apart in clicks.
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // Screen pixels of a point given in reference units (canvas 1080 x 1920 on 540 x 960).
  static Vector2 Px(Vector2 reference) { return reference * 0.5f; }
  static Vector2 CentrePx(const Button* b) { return b->GetComponent<RectTransform>()->screenRect().center(); }

  void Frame() { engine.Tick(1.0f / 60); }
  void TouchDown(Vector2 px, int finger = 0) { input().PushTouchDown(finger, px); }
  void TouchMove(Vector2 px, int finger = 0) { input().PushTouchMove(finger, px); }
  void TouchUp(Vector2 px, int finger = 0) { input().PushTouchUp(finger, px); }
  void TapAt(Vector2 px) {
    // Down and up are both queued before the first tick.
    TouchDown(px);
    TouchUp(px);
    Frame();
    Frame();
  }
  InputModule& input() { return engine.Module<InputModule>(); }
  EventSystem& events() { return EventSystem::current(); }

  Engine engine;
  // Initialised from engine, so it must stay declared after it.
  Scene* scene = engine.CreateScene("ui");
  std::vector<std::string> clicks;
};

}  // namespace Platform::UI::Testing
