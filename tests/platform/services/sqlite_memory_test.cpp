#include "platform/services/sqlite_memory.h"

#include <gtest/gtest.h>

#include "platform/services/preference_store.h"
#include "platform/services/progress_database.h"
#include "platform/services/save_file.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

// The game saves after every change: once the statements have run a few
// times, a save on the file takes no more memory from the heap.
TEST(SqliteMemory, SavesInSteadyPlayTakeNothingFromTheHeap) {
  Testing::TempDataDir dir;
  ProgressDatabase db;
  if (!KeepSqliteMemory()) GTEST_SKIP() << "SQLite was started before this test by another in the same process";
  ASSERT_TRUE(db.Open(dir.db(), DatabaseMode::ReadWrite));
  // The log's checkpoints run on their own thread and connection, whose
  // first one takes its own blocks whenever the log happens to fill: the
  // game's saves are what is measured here.
  if (WalCheckpointer* checkpointer = db.checkpointer()) checkpointer->Close();
  SaveFile save(db);
  PreferenceStore prefs(db);
  const char* const kPipes[] = {"normal-pipe", "superior-pipe-of-the-line", "ads"};
  auto play = [&](int saves) {
    for (int i = 0; i < saves; ++i) {
      ASSERT_TRUE(save.Save("TwoHundredThousandDollar", i));
      ASSERT_TRUE(save.Save("Main Camera", Vector3(0.1f * static_cast<float>(i % 10), -1.5f, 2)));
      prefs.SetInt("money", i * 7);
      prefs.SetString("lastPipe", kPipes[i % 3]);
      ASSERT_TRUE(prefs.Save());
    }
  };
  play(100);
  const size_t warm = SqliteHeapAllocations();
  play(200);
  EXPECT_EQ(SqliteHeapAllocations(), warm);
}

}  // namespace
}  // namespace Platform
