/*
 * Plays sounds by name and reads their volume, pitch and order from the recording output. The
 * pinch test also watches the pinch source itself, because its pitch carries over from one call to
 * the next and falls back with time.
 */
#include "services/sound_manager.h"

#include <gtest/gtest.h>

#include "services/sound_fixture.h"

namespace {

class SoundManagerTest : public ServicesTesting::SoundFixture {};

TEST_F(SoundManagerTest, PlaysAtTheDefaultOrGivenVolumeAndOverlaps) {
  sound_->PlaySound("click");
  sound_->PlaySound("cut", 0.8f);
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_FLOAT_EQ(Played()[0].volume, 0.64f);
  EXPECT_FLOAT_EQ(Played()[1].volume, 0.8f);
  // No frame passes between the two plays, so neither 0.1 s clip has ended.
  EXPECT_EQ(Platform::AudioSystem::Current().recording()->liveVoices(), 2u);
}

TEST_F(SoundManagerTest, SoundOffPlaysNothing) {
  persist_->SetSoundsEnabled(false);
  sound_->PlaySound("click");
  sound_->PlaySound("click", 1.0f);
  sound_->PinchedSound("tapbutton");
  feedback_->PlaySound();
  EXPECT_TRUE(Played().empty());
  // A muted pinch must not climb either, or the first one heard later would start too high.
  EXPECT_FLOAT_EQ(sound_->_pinchAudioSource->pitch(), 1.0f);
}

TEST_F(SoundManagerTest, WithTheShopShownOnlyNonTopSoundsPlay) {
  sound_->OnGetBottomScene();
  sound_->PlaySound("cut");
  sound_->PlaySound("click");
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"click"}));
  sound_->OnGetTopScene();
  // The "cut" refused earlier was dropped, not queued, so this call adds the single one in the
  // list.
  sound_->PlaySound("cut");
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"click", "cut"}));
}

TEST_F(SoundManagerTest, AnUnknownNamePlaysNothing) {
  sound_->PlaySound("nothing");
  sound_->PinchedSound("nothing");
  EXPECT_TRUE(Played().empty());
  EXPECT_FLOAT_EQ(sound_->_pinchAudioSource->pitch(), 1.0f);
}

TEST_F(SoundManagerTest, QuickPinchesClimbToACeilingAndFallBackASecondAfterTheLast) {
  // These are the pitches after each call. The sound plays first and the pitch rises by 0.2
  // afterwards, up to 1.6, so the first pinch is heard at 1.0.
  const float expected[] = {1.2f, 1.4f, 1.6f, 1.6f, 1.6f};
  for (float pitch : expected) {
    sound_->PinchedSound("tapbutton");
    EXPECT_NEAR(sound_->_pinchAudioSource->pitch(), pitch, 1e-5f);
    Frames(6);  // 0.3 s
  }
  ASSERT_EQ(Played().size(), 5u);
  EXPECT_FLOAT_EQ(Played()[0].pitch, 1.0f);
  // The loop's last six frames count too: 0.3 + 0.6 = 0.9 s, and three more frames make 1.05 s.
  Frames(12);  // 0.9 s after the last
  EXPECT_NEAR(sound_->_pinchAudioSource->pitch(), 1.6f, 1e-5f);
  Frames(3);  // past a second
  EXPECT_FLOAT_EQ(sound_->_pinchAudioSource->pitch(), 1.0f);
}

}  // namespace
