// Sliders, dropdowns and input fields driven through the event system.
#include "platform/input/input_module.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace Platform::UI {
namespace {

class ControlsTest : public Testing::UIFixture {};

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  GameObject* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(canvas, "slider", {0, 0}, {800, 100});
  // The graphic that the tap further down hits; the slider's rect alone draws nothing.
  rt->gameObject()->AddComponent<Image>();
  auto* s = rt->gameObject()->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s->SetMaxValue(10);
  s->SetValue(4.4f);
  s->SetValue(4.4f);
  s->SetValue(99);
  s->SetWholeNumbers(true);
  s->SetValue(3.6f);
  s->SetValueWithoutNotify(1);
  // Four SetValue calls give three notices: the repeated 4.4 is silent, 99 is clamped to 10 and
  // 3.6 rounds to 4. Switching to whole numbers sends none, as 10 is whole already.
  EXPECT_EQ(seen, (std::vector<float>{4.4f, 10, 4}));
  // The write without a notice did take effect: 1 on a range of 0 to 10 is 0.1.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.1f);

  // A press at three quarters of the slider's width.
  const Rect r = rt->screenRect();
  TapAt({r.x + r.width * 0.75f, r.center().y});
  EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounded
}

TEST_F(ControlsTest, DropdownClampsItsValueAndShowsTheCaption) {
  GameObject* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(canvas, "dropdown", {0, 0}, {400, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* caption = MakeRect(rt->gameObject(), "caption", {0, 0}, {400, 100})->gameObject()->AddComponent<Text>();
  // The caption covers the whole dropdown, so this leaves the tap to the dropdown's own Image.
  caption->raycastTarget = false;
  auto* d = rt->gameObject()->AddComponent<Dropdown>();
  d->captionText = caption;
  std::vector<int> seen;
  d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  // Adding options shows the first one at once but sends no notice: "seen" ends up holding only
  // the two later changes.
  d->AddOptions({"English", "Deutsch", "Français"});
  EXPECT_EQ(caption->text, "English");
  d->SetValue(7);
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(caption->text, "Français");
  d->SetValue(-1);
  // 7 was clamped to 2, the last index of three options, and -1 to 0; the notices carry the
  // clamped values.
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));

  TapAt(rt->screenRect().center());
  EXPECT_TRUE(d->isExpanded());
  // Setting a value from code also closes the open list.
  d->SetValue(1);
  EXPECT_FALSE(d->isExpanded());
}

TEST(InputFieldFilter, ContentTypes) {
  using CT = InputField::ContentType;
  // Asks whether ch may follow the text in current. The answer depends on both type and text:
  // IntegerNumber takes '-' when empty but not after "1", and DecimalNumber takes one '.' but not
  // a second.
  struct Case {
    CT type;
    const char* current;
    char ch;
    bool accepted;
  } cases[] = {
      {CT::IntegerNumber, "", '-', true},   {CT::IntegerNumber, "1", '-', false},
      {CT::IntegerNumber, "1", 'a', false}, {CT::DecimalNumber, "1.5", '.', false},
      {CT::DecimalNumber, "1", '.', true},  {CT::Pin, "", '-', false},
      {CT::Alphanumeric, "", ' ', false},   {CT::Name, "Jo", ' ', true},
      {CT::EmailAddress, "a", '@', true},   {CT::EmailAddress, "a", ' ', false},
      {CT::Standard, "", '\n', false},      {CT::Standard, "", '#', true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InputField::Accepts(c.type, c.current, c.ch), c.accepted)
        << static_cast<int>(c.type) << " '" << c.current << "' + '" << c.ch << "'";
}

TEST_F(ControlsTest, InputFieldTypesWhileFocusedAndEndsOnReturnOrDeselect) {
  GameObject* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(canvas, "field", {0, 0}, {600, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* shown = MakeRect(rt->gameObject(), "text", {0, 0}, {600, 100})->gameObject()->AddComponent<Text>();
  auto* f = rt->gameObject()->AddComponent<InputField>();
  f->textComponent = shown;
  f->contentType = InputField::ContentType::Pin;
  f->characterLimit = 4;
  std::vector<std::string> ended;
  f->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

  // Text typed without focus is dropped, not queued; otherwise it would turn up ahead of the
  // digits typed after the tap.
  input().PushText("12");
  Frame();
  EXPECT_EQ(f->text(), "") << "not focused yet";

  TapAt(rt->screenRect().center());
  ASSERT_TRUE(f->isFocused());
  // Pin refuses the 'a', then 1, 2, 3 and 4 fill the limit of four, and 5 and 6 are dropped.
  input().PushText("12a3456");
  Frame();
  EXPECT_EQ(f->text(), "1234");
  // Only the shown text is masked; text() keeps the digits.
  EXPECT_EQ(shown->text, "****");
  input().PushKeyDown(KeyCode::Backspace);
  Frame();
  EXPECT_EQ(f->text(), "123");
  input().PushKeyDown(KeyCode::Return);
  Frame();
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"123"});

  // Focusing again keeps "123", and leaving without typing still reports it: onEndEdit marks the
  // end of an edit, not a change.
  TapAt(rt->screenRect().center());
  TapAt(Px({540, 1800}));  // elsewhere: deselects
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"123", "123"}));
}

}  // namespace
}  // namespace Platform::UI
