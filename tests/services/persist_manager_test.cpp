/*
 * Follows the sound switch, the haptics switch and the master volume between the persist manager,
 * the preferences and a shared float variable. Several tests write the preferences directly and
 * call Start again to stand in for a new run. The last test builds three engines in turn on one
 * directory, so each run has to find what the one before it committed.
 */
#include "services/persist_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/progress_stores.h"
#include "platform/services/temp_data_dir.h"
#include "services/sound_fixture.h"

namespace {

using TovmarGame::Managers::PersistManager;

class PersistManagerTest : public ServicesTesting::SoundFixture {};

TEST_F(PersistManagerTest, AFreshDeviceHasSoundAndHapticsOn) {
  EXPECT_TRUE(persist_->SoundsEnabled());
  EXPECT_TRUE(persist_->HapticsEnabled());
}

TEST_F(PersistManagerTest, StoredZeroReadsOffAndAnythingElseOn) {
  const struct {
    int stored;
    bool on;
  } cases[] = {{0, false}, {1, true}, {7, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Platform::Services::Preferences().SetInt("SoundsEnabled", c.stored);
    Platform::Services::Preferences().SetInt("HapticsEnabled", c.stored);
    persist_->Start();  // as the next run's scene start would
    EXPECT_EQ(persist_->SoundsEnabled(), c.on);
    EXPECT_EQ(persist_->HapticsEnabled(), c.on);
  }
}

TEST_F(PersistManagerTest, TheStoredVolumeIsReadAsTheNearestSoundOneAndShared) {
  TovmarGame::VariablesReferences::FloatVariable shared{0.25f};
  persist_->masterVolume = &shared;
  // The fixture's first frame ran before the shared variable was attached, so its 0.25 must not
  // show up as the manager's volume.
  EXPECT_EQ(persist_->MasterVolume(), 1.0f) << "a fresh device plays at full volume";
  const struct {
    float stored, read;
  } cases[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {-3, 0}, {4, 1}, {NAN, 1}, {INFINITY, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Platform::Services::Preferences().SetFloat("master_volume", c.stored);
    persist_->Start();
    EXPECT_EQ(persist_->MasterVolume(), c.read);
    EXPECT_EQ(shared.value, c.read) << "the mixer's variable follows";
  }
}

TEST_F(PersistManagerTest, SettingTheVolumeClampsStoresAndIgnoresWhatIsNotANumber) {
  TovmarGame::VariablesReferences::FloatVariable shared{1};
  persist_->masterVolume = &shared;
  auto& prefs = Platform::Services::Preferences();
  persist_->SetMasterVolume(0.3f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("master_volume", -1), 0.3f);
  EXPECT_FALSE(prefs.hasUnsavedChanges()) << "committed at once";
  EXPECT_FLOAT_EQ(shared.value, 0.3f);
  // NaN is dropped and the last volume, 0.3, stays. The numbers 2 and -1 are out of range but
  // still have a nearest bound, so they become 1 and 0.
  persist_->SetMasterVolume(NAN);
  EXPECT_FLOAT_EQ(persist_->MasterVolume(), 0.3f);
  persist_->SetMasterVolume(2);
  EXPECT_EQ(prefs.GetFloat("master_volume", -1), 1.0f);
  persist_->SetMasterVolume(-1);
  EXPECT_EQ(shared.value, 0.0f);
}

// A killed run keeps the player's choice: the switch is committed at once.
TEST(PersistManagerStoreTest, SwitchesAreCommittedAtOnceAndReadBackAfterARestart) {
  Platform::Testing::TempDataDir dir;
  // Every call makes a new engine on the same directory and ticks once, so the manager has started
  // before the body looks at it.
  auto run = [&dir](auto body) {
    Platform::Engine engine;
    // The store is opened before the manager is created, so that the manager's start reads from
    // this directory.
    engine.Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir.path()));
    engine.SetActiveScene(engine.CreateScene("Game"));
    auto* persist = engine.activeScene()->CreateGameObject("PersistManager")->AddComponent<PersistManager>();
    engine.Tick(0.02f);
    body(*persist);
  };  // the engine goes without a flush: a killed process
  run([](PersistManager& p) {
    p.SetSoundsEnabled(false);
    EXPECT_FALSE(Platform::Services::Preferences().hasUnsavedChanges());
    // The default of -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored 0.
    EXPECT_EQ(Platform::Services::Preferences().GetInt("SoundsEnabled", -1), 0);
  });
  run([](PersistManager& p) {
    EXPECT_FALSE(p.SoundsEnabled());
    EXPECT_TRUE(p.HapticsEnabled());
    // Both switches are turned to the opposite of what this run loaded. The third run can then
    // tell that each was written anew under its own key.
    p.SetHapticsEnabled(false);
    p.SetSoundsEnabled(true);
  });
  run([](PersistManager& p) {
    EXPECT_TRUE(p.SoundsEnabled());
    EXPECT_FALSE(p.HapticsEnabled());
    EXPECT_EQ(Platform::Services::Preferences().GetInt("HapticsEnabled", -1), 0);
    EXPECT_EQ(Platform::Services::Preferences().GetInt("SoundsEnabled", -1), 1);
  });
}

}  // namespace
