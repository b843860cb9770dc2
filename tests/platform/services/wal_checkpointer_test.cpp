#include "platform/services/wal_checkpointer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/services/preference_store.h"
#include "platform/services/progress_database.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::TempDataDir;

std::uintmax_t LogBytes(const std::filesystem::path& db) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(std::filesystem::path(db.string() + "-wal"), ec);
  return ec ? 0 : size;
}

// Commits of a few log pages each, the way the game's flushes come: a
// stretch of them, then a pause (WaitIdle stands for the gap between frames).
void WriteStretch(PreferenceStore& prefs, int commits, int& counter) {
  const std::string filler(3000, 'x');
  for (int i = 0; i < commits; ++i, ++counter) {
    prefs.SetString("filler " + std::to_string(counter % 7), filler + std::to_string(counter));
    prefs.SetInt("coins", counter);
    ASSERT_TRUE(prefs.Save());
  }
}

constexpr std::uintmax_t kThresholdBytes = WalCheckpointer::kCheckpointPages * 4096ull;

TEST(WalCheckpointerTest, TheLogIsCheckpointedInTheBackgroundAndStaysBounded) {
  TempDataDir dir;
  ProgressDatabase db;
  ASSERT_TRUE(db.Open(dir.db(), DatabaseMode::ReadWrite));
  WalCheckpointer* checkpointer = db.checkpointer();
  ASSERT_NE(checkpointer, nullptr);
  PreferenceStore prefs(db);
  int counter = 0;
  std::uintmax_t largest = 0;
  for (int stretch = 0; stretch < 40; ++stretch) {
    WriteStretch(prefs, 50, counter);
    checkpointer->WaitIdle();
    largest = std::max(largest, LogBytes(dir.db()));
  }
  EXPECT_GE(checkpointer->checkpoints(), 2);
  // Without checkpoints the log would hold all of it, several thresholds.
  EXPECT_LT(largest, 2 * kThresholdBytes) << "the log is reused once its pages are in the file";

  // Everything committed is there for a reader, and a clean close folds the
  // log into the file.
  db.Close();
  EXPECT_EQ(LogBytes(dir.db()), 0u);
  ProgressDatabase reader;
  ASSERT_TRUE(reader.Open(dir.db(), DatabaseMode::ReadOnly));
  EXPECT_EQ(PreferenceStore(reader).GetInt("coins", -1), counter - 1);
}

TEST(WalCheckpointerTest, TheGamesOwnCommitsNeverCheckpoint) {
  TempDataDir dir;
  ProgressDatabase db;
  ASSERT_TRUE(db.Open(dir.db(), DatabaseMode::ReadWrite));
  ASSERT_NE(db.checkpointer(), nullptr);
  db.checkpointer()->Close();  // no background thread: nothing moves the log
  PreferenceStore prefs(db);
  int counter = 0;
  WriteStretch(prefs, 1200, counter);
  // A commit that checkpointed would have restarted the log at its threshold.
  EXPECT_GT(LogBytes(dir.db()), 2 * kThresholdBytes) << "a commit past the threshold did not stop to checkpoint";
}

TEST(WalCheckpointerTest, NoneForStoresInMemoryOrReadOnly) {
  TempDataDir dir;
  ProgressDatabase memory;
  memory.OpenInMemory();
  EXPECT_EQ(memory.checkpointer(), nullptr);
  {
    ProgressDatabase writer;
    ASSERT_TRUE(writer.Open(dir.db(), DatabaseMode::ReadWrite));
  }
  ProgressDatabase reader;
  ASSERT_TRUE(reader.Open(dir.db(), DatabaseMode::ReadOnly));
  EXPECT_EQ(reader.checkpointer(), nullptr);
}

}  // namespace
}  // namespace Platform
