/*
 * Checks that saved values are committed as they are written and can be read by a later engine
 * over the same directory. Cases write through SaveSystem or SaveData, call Start to replace the
 * engine, then read again, partly from the underlying stores to pin the exact keys.
 */
#include "persistence/save_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "persistence/save_data.h"
#include "platform/core/engine.h"
#include "platform/services/progress_stores.h"
#include "platform/services/temp_data_dir.h"

namespace {

using namespace Game::Scripts::Play;
namespace fs = std::filesystem;

class SaveStoresTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { engine_.reset(); }
  // A new run over the same data directory. Nothing is flushed on the way:
  // what survives is what the writes themselves committed.
  void Start() {
    // The old engine has to go first. A plain assignment would build the new one while the old one
    // still existed with its stores open.
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir_));
    engine_->SetActiveScene(engine_->CreateScene("Game"));
  }
  // A directory of its own, also when other test runs share the machine.
  Platform::Testing::TempDataDir temp_;
  // Set from temp_, so it must stay declared after it; members are initialised in the order of
  // declaration.
  fs::path dir_ = temp_.path();
  std::unique_ptr<Platform::Engine> engine_;
};

TEST_F(SaveStoresTest, DegreesUseSuffixedKeysAndSurviveARestartWithoutAFinalFlush) {
  SaveSystem::Instance()->SetFloatDegree("diamond", 12.5f);
  SaveSystem::Instance()->SetUnitDegree("Speed", 4);
  SaveSystem::Instance()->SetUnitDegree("added items 7", 3);
  // Floats get the suffix "price" and units get "unit". The default of -1 tells a missing key from
  // a stored 0.
  EXPECT_EQ(Platform::Services::Preferences().GetFloat("diamondprice", -1), 12.5f);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("Speedunit", -1), 4);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("added items 7unit", -1), 3);

  Start();
  EXPECT_EQ(SaveSystem::Instance()->GetFloatDegree("diamond"), 12.5f);
  EXPECT_EQ(SaveSystem::Instance()->GetUnitDegree("Speed"), 4);
  EXPECT_EQ(SaveSystem::Instance()->GetUnitDegree("added items 7"), 3);
  EXPECT_EQ(SaveSystem::Instance()->GetUnitDegree("never written"), 0);
  EXPECT_EQ(SaveSystem::Instance()->GetFloatDegree("never written"), 0.0f);
}

TEST_F(SaveStoresTest, SaveFileEntriesFallBackToTheGivenDefault) {
  SaveData* data = SaveData::Instance();
  const auto now = std::chrono::system_clock::now();
  EXPECT_EQ(data->GetDate("date_time_key", now), now);
  EXPECT_EQ(data->GetCurrencyCount(CurrencyType::OneCent, 5), 5);

  // A whole hour, so the comparison after the restart does not depend on how finely the store
  // keeps fractions of a second.
  const auto left = std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{9};
  data->SetDate("date_time_key", left);
  data->SetCurrencyCount(CurrencyType::OneCent, 2);
  data->SetCurrencyCount(CurrencyType::FiveMillionDollars, 1);
  data->SetCameraOffset("TopCamera", {0, 1.5f, -2});

  Start();
  // Fetched again because the engine was replaced; the pointer from before Start may not be used.
  data = SaveData::Instance();
  EXPECT_EQ(data->GetDate("date_time_key", now), left);
  EXPECT_EQ(data->GetCurrencyCount(CurrencyType::OneCent, 5), 2);
  auto& saves = Platform::Services::Saves();
  // The count is stored under the name of its enumerator, so renaming one would lose the saved
  // amount.
  EXPECT_EQ(saves.Load<int>("FiveMillionDollars", 0), 1);
  EXPECT_EQ(saves.Load<Platform::Vector3>("TopCamera", {}), Platform::Vector3(0, 1.5f, -2));
}

}  // namespace
