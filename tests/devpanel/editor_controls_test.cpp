/*
 * Tests the panel's building blocks one at a time: the long-press button, the stepped number
 * field, the field that pairs a slider with a text box, the password digest and the feedbacks with
 * haptic parts. The component tests share a fixture with a bare engine and one scene, where Frames
 * advances time in steps of 0.1 s unless told otherwise. The digest tests need no engine and work
 * on plain values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_services.h"
#include "devpanel/editor_button.h"
#include "devpanel/editor_input_field.h"
#include "devpanel/range_input_field.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/services/feedback_player.h"
#include "platform/services/haptics.h"
#include "platform/services/password_digest.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "services/persist_manager.h"
#include "services/quiver_extensions.h"

namespace {

using namespace TovmarGame::Editor;

class EditorControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    scene_ = engine_->CreateScene("Game");
    engine_->SetActiveScene(scene_);
    // The long-press test changes the scale, so it is set here for each test and not taken as
    // found.
    Platform::Time::SetTimeScale(1);
  }
  void TearDown() override { engine_.reset(); }
  Platform::GameObject* Make(const char* name) { return scene_->CreateGameObject(name); }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) engine_->Tick(dt);
  }

  // Outlives the engine, as channel assets outlive the scene.
  TovmarGame::EventBroadcastSystem::Events::GameEvent channel_;
  // Declared after channel_: members are destroyed in reverse order, so the engine would go before
  // the channel even without TearDown.
  std::unique_ptr<Platform::Engine> engine_;
  Platform::Scene* scene_ = nullptr;
};

// A long press counted in raises of its channel.
struct LongPress {
  int raised = 0;
  EditorButton* button = nullptr;
};

TEST_F(EditorControlsTest, ALongPressRaisesOnceAfterItsSecondsAndNeverWhilePaused) {
  LongPress press;
  Platform::GameObject* go = Make("Button");
  press.button = go->AddComponent<EditorButton>();
  press.button->seconds = 1.0f;
  press.button->onPressedOverSeconds = &channel_;
  // The listener holds press by reference, and press ends with the test body while the engine
  // lives on until TearDown. Nothing may raise the channel in between.
  Content::Listen(go, &channel_, [&press] { ++press.raised; });
  Frames(1);
  const Platform::UI::PointerEventData data;

  press.button->OnPointerDown(data);
  Frames(9);  // 0.9 s
  EXPECT_EQ(press.raised, 0);
  // Twelve frames make 1.2 s, past the 1.0 s needed, with room for rounding in the summed steps.
  Frames(3);
  EXPECT_EQ(press.raised, 1);
  Frames(20);  // still held: once per press
  EXPECT_EQ(press.raised, 1);
  press.button->OnPointerUp(data);

  press.button->OnPointerDown(data);  // let go early
  // Let go after 0.5 s. The 2 s that follow without a finger down must not complete the press.
  Frames(5);
  press.button->OnPointerUp(data);
  Frames(20);
  EXPECT_EQ(press.raised, 1);

  Platform::Time::SetTimeScale(0);  // paused: held for ever, never done
  press.button->OnPointerDown(data);
  Frames(50);
  EXPECT_EQ(press.raised, 1);
  Platform::Time::SetTimeScale(1);  // the game runs again: the press goes on
  // 1.1 s of running time completes the press; the 50 paused frames before it added nothing.
  Frames(11);
  EXPECT_EQ(press.raised, 2);
}

TEST_F(EditorControlsTest, PlusAndMinusStayInTheLimitsButSetValueIsKeptAsSet) {
  auto* field = Make("Field")->AddComponent<EditorInputField>();
  field->minValue = 0;
  field->maxValue = 1;
  field->changeRatio = 0.25f;
  field->value = 1;
  // 1 + 0.25 would be 1.25, so the result is held at the maximum of 1.
  field->OnIncreaseButtonTapped0();
  EXPECT_EQ(field->GetValue(), 1.0f);
  field->SetValue(5);
  EXPECT_EQ(field->GetValue(), 5.0f);
  // 5 - 0.25 = 4.75 is still above the maximum, so one step down lands on 1.
  field->OnDecreaseButtonTapped0();  // back into the limits
  EXPECT_EQ(field->GetValue(), 1.0f);
  // Four steps of 0.25 lead from 1 to 0, and the other two must stay there. 0.25 has an exact
  // float form, so exact comparison works.
  for (int i = 0; i < 6; ++i) field->OnDecreaseButtonTapped0();
  EXPECT_EQ(field->GetValue(), 0.0f);
}

class RangeInputFieldTest : public EditorControlsTest {
 protected:
  void SetUp() override {
    EditorControlsTest::SetUp();
    Platform::GameObject* go = Make("Range");
    field_ = go->AddComponent<RangeInputField>();
    field_->slider = scene_->CreateGameObject("Slider", go->transform())->AddComponent<Platform::UI::Slider>();
    field_->inputField = scene_->CreateGameObject("Text", go->transform())->AddComponent<Platform::UI::InputField>();
    field_->initialValue = 4;
    field_->sliderMaxValue = 20;
    // Attached before the first frame, so a raise caused by taking the initial value would show up
    // in the count.
    field_->onRangeInputFieldChanged.AddListener([this](RangeInputField*) { ++raised_; });
    Frames(1);
  }
  RangeInputField* field_ = nullptr;
  int raised_ = 0;
};

TEST_F(RangeInputFieldTest, TextThatIsNotANumberChangesNothing) {
  EXPECT_EQ(field_->Value(), 4.0f);
  EXPECT_EQ(field_->inputField->text(), "4");
  // Besides plain non-numbers, the list has a number with trailing text, the words for
  // not-a-number and infinity, which common float parsers accept, and 1e99, which is beyond the
  // range of a float.
  for (const char* bad : {"", "abc", "1.5x", "--2", "nan", "inf", "1e99"}) {
    SCOPED_TRACE(bad);
    field_->OnInputFieldChanged(bad);
    EXPECT_EQ(field_->Value(), 4.0f);
  }
  EXPECT_EQ(raised_, 0);
  field_->OnInputFieldChanged(" 2.5 ");
  EXPECT_EQ(field_->Value(), 2.5f);
  EXPECT_EQ(field_->slider->value(), 2.5f);
  // The typed text also moved the slider, yet the change is raised once, not once for each
  // control.
  EXPECT_EQ(raised_, 1);
}

TEST_F(RangeInputFieldTest, TheSliderAndResetRaiseTheChangeEvenAtTheInitialValue) {
  field_->slider->SetValue(7);
  EXPECT_EQ(field_->Value(), 7.0f);
  EXPECT_EQ(field_->inputField->text(), "7");
  EXPECT_EQ(raised_, 1);
  field_->OnResetButtonClick();
  EXPECT_EQ(field_->Value(), 4.0f);
  field_->OnResetButtonClick();
  // One raise from the slider and one from each reset make three. The second reset goes from 4 to
  // 4 and still counts.
  EXPECT_EQ(raised_, 3);
}

TEST(PasswordDigestTest, OnlyTheExactEntryMatches) {
  const auto digest = Platform::PasswordDigest::Make("0420", 1000);
  EXPECT_TRUE(digest.IsValid());
  EXPECT_EQ(digest.hash.find("0420"), std::string::npos);
  EXPECT_TRUE(digest.Matches("0420"));
  // "420" would equal "0420" as a number, and " 0420" would after trimming. Both are refused, so
  // the entry is compared character by character as text.
  for (const char* wrong : {"", "420", "04200", "0421", " 0420"}) EXPECT_FALSE(digest.Matches(wrong)) << wrong;
  // Two digests of one password differ by their salt.
  EXPECT_NE(Platform::PasswordDigest::Make("0420", 1000).hash, digest.hash);
  // An empty password is a password like any other.
  EXPECT_TRUE(Platform::PasswordDigest::Make("", 1000).Matches(""));
}

TEST(PasswordDigestTest, AnUnusableDigestMatchesNothing) {
  Platform::PasswordDigest none;
  EXPECT_FALSE(none.Matches(""));
  auto digest = Platform::PasswordDigest::Make("1", 1000);
  // Each copy is damaged in one field only, so each fault is shown to be enough by itself. The
  // entry "1" fits the undamaged digest, which means the refusals below come from the damage.
  auto truncated = digest;
  truncated.hash.pop_back();
  auto notHex = digest;
  notHex.salt[0] = 'z';
  auto noRounds = digest;
  noRounds.iterations = 0;
  for (const auto& bad : {truncated, notHex, noRounds}) {
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.Matches("1"));
  }
}

TEST_F(EditorControlsTest, FeedbacksPlayTheirHapticPartsOnlyWithHapticsOn) {
  auto* settings = Make("PersistManager")->AddComponent<TovmarGame::Managers::PersistManager>();
  auto* player = Make("Feedbacks")->AddComponent<Platform::FeedbackPlayer>();
  player->feedbacks.push_back({"pop", Platform::HapticPart{false, Platform::HapticType::SoftImpact, true}, {}});
  player->feedbacks.push_back({"sound only", std::nullopt, {}});
  Frames(1);
  auto& haptics = Platform::Haptics::Current();
  haptics.ClearRecords();
  TovmarGame::Managers::QuiverExtensions::PlayFeedbacksHapticEnabled(player);
  ASSERT_EQ(haptics.records().size(), 1u);  // switched on, though authored off
  EXPECT_EQ(haptics.records().back().type, Platform::HapticType::SoftImpact);
  settings->SetHapticsEnabled(false);
  TovmarGame::Managers::QuiverExtensions::PlayFeedbacksHapticEnabled(player);
  EXPECT_EQ(haptics.records().size(), 1u);
  // The setting is written into the haptic part itself, so turning haptics off also clears the
  // flag that the first play had set.
  EXPECT_FALSE(player->feedbacks[0].haptic->active);
  EXPECT_FALSE(player->feedbacks[1].haptic.has_value());
}

}  // namespace
