/*
 * Looks up interface elements by automationName across the engine's scenes and asks whether they
 * are visible or interactable and what text they show. The tests build elements with the fixture's
 * helpers, change them and look again, because look-ups remember what they found and must still
 * notice later changes. Where several elements are listed, their order is that of a walk over
 * engine.scenes().
 */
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
  // Hides the canvas rather than the button, so "close" is inactive only through its parent. It
  // must still be found, yet count as neither visible nor interactable.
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
  // The text sits on the child "label", so TextOf has to look below the named element.
  EXPECT_EQ(TextOf(buy->GetComponent<RectTransform>()), "$12");

  std::vector<RectTransform*> all;
  FindAllNamed(all);
  // The hidden element counts; the label and the canvases have no automation name and do not.
  EXPECT_EQ(all.size(), 2u);

  buy->interactable = false;
  EXPECT_FALSE(IsInteractable(buy->GetComponent<RectTransform>()));
}

TEST_F(AutomationTest, ReusedNamePrefersTheShownElement) {
  GameObject* canvas = MakeCanvas();
  Button* a = MakeButton(canvas, "popup.reward");
  Button* b = MakeButton(canvas, "popup.reward");
  // Hides the earlier of the two, which a plain first match would return.
  a->gameObject()->SetActive(false);
  EXPECT_EQ(FindByAutomationName("popup.reward"), b->GetComponent<RectTransform>());
}

// Look-ups keep the named elements they found: what is made, destroyed or
// moved to another scene afterwards still answers as a fresh walk would.
TEST_F(AutomationTest, KeptNamesFollowElementsMadeDestroyedAndMoved) {
  GameObject* canvas = MakeCanvas();
  Button* first = MakeButton(canvas, "popup.reward");
  EXPECT_EQ(FindByAutomationName("popup.reward"), first->GetComponent<RectTransform>());
  // This miss must not be remembered, since a button of that name is made next.
  EXPECT_EQ(FindByAutomationName("merge.buy"), nullptr);

  Button* made = MakeButton(canvas, "merge.buy");
  EXPECT_EQ(FindByAutomationName("merge.buy"), made->GetComponent<RectTransform>());

  Button* second = MakeButton(canvas, "popup.reward");
  first->gameObject()->SetActive(false);
  EXPECT_EQ(FindByAutomationName("popup.reward"), second->GetComponent<RectTransform>());
  Destroy(second->gameObject());
  Frame();
  EXPECT_EQ(FindByAutomationName("popup.reward"), first->GetComponent<RectTransform>()) << "the hidden one is left";

  // An object that changes scene goes to the end of the scene order.
  std::vector<RectTransform*> before;
  FindAllNamed(before);
  ASSERT_EQ(before.size(), 2u);
  // Moves the canvas with both remaining named buttons under it.
  engine.DontDestroyOnLoad(first->gameObject()->transform()->root()->gameObject());
  std::vector<RectTransform*> after;
  FindAllNamed(after);
  ASSERT_EQ(after.size(), 2u);
  std::vector<RectTransform*> walked;
  for (auto& scene : engine.scenes()) scene->FindAll<RectTransform>(walked, true);
  // FindAll was told to include inactive elements; without the unnamed ones this is the list,
  // order included, that FindAllNamed must equal.
  std::erase_if(walked, [](RectTransform* rt) { return rt->automationName.empty(); });
  EXPECT_EQ(after, walked);
}

}  // namespace
}  // namespace Platform::UI
