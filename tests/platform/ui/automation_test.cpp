#include "platform/ui/automation.h"

#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace Platform::UI {
namespace {

class AutomationTest : public Testing::UIFixture {};

TEST_F(AutomationTest, FindsElementsInEveryLoadedSceneActiveOrNot) {
  GameObject* canvas = MakeCanvas();
  Button* buy = MakeButton(canvas, "upgrade.Speed.buy");
  MakeRect(buy->gameObject(), "label", {0, 0}, {10, 10})->gameObject()->AddComponent<Text>()->text = "$12";
  Scene* other = engine.CreateScene("other");
  GameObject* hiddenCanvas = other->CreateGameObject("Canvas2");
  hiddenCanvas->AddComponent<RectTransform>();
  hiddenCanvas->AddComponent<Canvas>();
  hiddenCanvas->SetActive(false);
  GameObject* close = other->CreateGameObject("close", hiddenCanvas->transform());
  close->AddComponent<RectTransform>()->automationName = "settings.close";

  EXPECT_EQ(FindByAutomationName("upgrade.Speed.buy"), buy->GetComponent<RectTransform>());
  RectTransform* found = FindByAutomationName("settings.close");
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(IsVisible(found));
  EXPECT_FALSE(IsInteractable(found));
  EXPECT_EQ(FindByAutomationName("nope"), nullptr);
  EXPECT_EQ(FindByAutomationName(""), nullptr);
  EXPECT_EQ(TextOf(buy->GetComponent<RectTransform>()), "$12");

  std::vector<RectTransform*> all;
  FindAllNamed(all);
  EXPECT_EQ(all.size(), 2u);

  buy->interactable = false;
  EXPECT_FALSE(IsInteractable(buy->GetComponent<RectTransform>()));
}

TEST_F(AutomationTest, ReusedNamePrefersTheShownElement) {
  GameObject* canvas = MakeCanvas();
  Button* a = MakeButton(canvas, "popup.reward");
  Button* b = MakeButton(canvas, "popup.reward");
  a->gameObject()->SetActive(false);
  EXPECT_EQ(FindByAutomationName("popup.reward"), b->GetComponent<RectTransform>());
}

}  // namespace
}  // namespace Platform::UI
