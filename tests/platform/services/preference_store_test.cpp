/*
 * Exercises PreferenceStore over a ProgressDatabase: sets and deletes show in the store at once
 * but reach the file only through Save. Tests on a file save in an inner scope or a child process,
 * then read through a newly opened store, so a value held only in memory cannot pass. The tests of
 * defaults and of the JSON view need no file and use an in-memory database.
 */
#include "platform/services/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/services/progress_database.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::TempDataDir;

// db comes before prefs because the store is built on it; members are destroyed in reverse, so the
// store goes first. prefs exists even when Open fails, so callers have to test ok.
struct Opened {
  explicit Opened(const std::filesystem::path& file, DatabaseMode mode = DatabaseMode::ReadWrite) {
    ok = db.Open(file, mode);
    prefs = std::make_unique<PreferenceStore>(db);
  }
  ProgressDatabase db;
  std::unique_ptr<PreferenceStore> prefs;
  bool ok = false;
};

TEST(PreferenceStore, EveryTypeRoundTripsThroughTheFile) {
  TempDataDir dir;
  {
    Opened s(dir.db());
    ASSERT_TRUE(s.ok);
    // The lowest int, written as a subtraction because 2147483648 by itself does not fit an int.
    s.prefs->SetInt("TotalEarn", -2147483647 - 1);
    s.prefs->SetFloat("diamondprice", 12.5f);
    // Below the smallest normal float (about 1.18e-38), so it shows that subnormal values are not
    // flushed to zero.
    s.prefs->SetFloat("tiny", 1e-38f);
    s.prefs->SetString("name", std::string("a\0b", 3));
    EXPECT_TRUE(s.prefs->Save());
    EXPECT_FALSE(s.prefs->hasUnsavedChanges());
  }
  Opened s(dir.db());
  EXPECT_EQ(s.prefs->GetInt("TotalEarn", 7), -2147483647 - 1);
  EXPECT_EQ(s.prefs->GetFloat("diamondprice"), 12.5f);
  EXPECT_EQ(s.prefs->GetFloat("tiny"), 1e-38f);
  EXPECT_EQ(s.prefs->GetString("name"), std::string("a\0b", 3));
}

TEST(PreferenceStore, MissingOrOtherTypedKeysReadAsTheDefault) {
  ProgressDatabase db;
  db.OpenInMemory();
  PreferenceStore prefs(db);
  prefs.SetInt("SoundsEnabled", 1);
  EXPECT_EQ(prefs.GetInt("never", 42), 42);
  EXPECT_EQ(prefs.GetFloat("SoundsEnabled", 0.5f), 0.5f);
  EXPECT_EQ(prefs.GetString("SoundsEnabled", "d"), "d");
  EXPECT_EQ(prefs.GetInt("SoundsEnabled", 0), 1);
  // A write of another type replaces the key's type.
  prefs.SetFloat("SoundsEnabled", 2.0f);
  EXPECT_EQ(prefs.GetInt("SoundsEnabled", -1), -1);
  EXPECT_EQ(prefs.GetFloat("SoundsEnabled"), 2.0f);
}

TEST(PreferenceStore, DeletesReachTheFileOnlyWhenSaved) {
  TempDataDir dir;
  {
    Opened s(dir.db());
    s.prefs->SetInt("a", 1);
    s.prefs->SetInt("b", 2);
    s.prefs->SetInt("c", 3);
    ASSERT_TRUE(s.prefs->Save());
    s.prefs->DeleteKey("a");
    s.prefs->SetInt("b", 20);
    // The file has 2 and memory an unsaved 20; the save must remove the row, not write the 20.
    s.prefs->DeleteKey("b");  // a dirty key deleted before the save
    EXPECT_FALSE(s.prefs->HasKey("b"));
    ASSERT_TRUE(s.prefs->Save());
  }
  {
    Opened s(dir.db());
    EXPECT_FALSE(s.prefs->HasKey("a"));
    EXPECT_FALSE(s.prefs->HasKey("b"));
    EXPECT_EQ(s.prefs->GetInt("c"), 3);
    s.prefs->DeleteAll();
    s.prefs->SetInt("d", 4);  // written after the clear, kept
    ASSERT_TRUE(s.prefs->Save());
  }
  Opened s(dir.db());
  EXPECT_EQ(s.prefs->Entries().size(), 1u);
  EXPECT_EQ(s.prefs->GetInt("d"), 4);
}

TEST(PreferenceStore, AwkwardKeysAreStoredExactly) {
  TempDataDir dir;
  const std::vector<std::string> keys = {
      "it's", "say \"hi\"", "added items 7unit", "  padded  ", "'); DROP TABLE prefs; --", "héllo wörld", "硬币",
      "", "%s?*"};
  {
    Opened s(dir.db());
    for (size_t i = 0; i < keys.size(); ++i) s.prefs->SetString(keys[i], keys[i] + "!");
    ASSERT_TRUE(s.prefs->Save());
  }
  Opened s(dir.db());
  ASSERT_EQ(s.prefs->Entries().size(), keys.size());
  for (const auto& k : keys) EXPECT_EQ(s.prefs->GetString(k), k + "!") << k;
}

TEST(PreferenceStore, JsonViewKeepsEachType) {
  ProgressDatabase db;
  db.OpenInMemory();
  PreferenceStore prefs(db);
  prefs.SetInt("CurrentLevelIndex", 3);
  prefs.SetFloat("currency_amount_key", 0.1f);
  prefs.SetString("title", "x");
  const nlohmann::json j = prefs.ToJson();
  EXPECT_TRUE(j["CurrentLevelIndex"].is_number_integer());
  // 0.1f widened to double would print as 0.10000000149011612, so the view has to give the short
  // decimal instead. The keys come out sorted because nlohmann::json orders them.
  EXPECT_EQ(j.dump(), R"({"CurrentLevelIndex":3,"currency_amount_key":0.1,"title":"x"})");
}

// A process killed at any moment keeps exactly what it flushed.
TEST(PreferenceStore, KilledProcessKeepsOnlyFlushedValues) {
  TempDataDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    ProgressDatabase db;
    db.Open(dir.db(), DatabaseMode::ReadWrite);
    PreferenceStore prefs(db);
    prefs.SetInt("coins", 1);
    prefs.SetFloat("diamondprice", 12.5f);
    prefs.Save();
    prefs.SetInt("coins", 2);
    prefs.SetInt("unflushed", 3);
    // Sent only after the save and the later sets, so the kill comes when coins is 1 on file and 2
    // in memory.
    const char byte = 1;
    (void)!write(ready[1], &byte, 1);
    // Waits for the kill: returning would run destructors and carry on with the rest of the tests
    // in the child.
    for (;;) pause();
  }
  // With the parent's copy closed, a child that dies early makes read return 0 instead of blocking
  // forever.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  Opened s(dir.db());
  ASSERT_TRUE(s.ok);
  EXPECT_TRUE(s.db.movedAsideTo().empty());
  EXPECT_EQ(s.prefs->GetInt("coins"), 1);
  EXPECT_EQ(s.prefs->GetFloat("diamondprice"), 12.5f);
  EXPECT_FALSE(s.prefs->HasKey("unflushed"));
}

TEST(PreferenceStore, ReadOnlyStoreRefusesToSave) {
  TempDataDir dir;
  {
    Opened s(dir.db());
    s.prefs->SetInt("a", 1);
    ASSERT_TRUE(s.prefs->Save());
  }
  Opened s(dir.db(), DatabaseMode::ReadOnly);
  ASSERT_TRUE(s.ok);
  EXPECT_EQ(s.prefs->GetInt("a"), 1);
  // The set itself reports nothing; the refusal shows at Save, and the file keeps 1.
  s.prefs->SetInt("a", 2);
  EXPECT_FALSE(s.prefs->Save());
  Opened again(dir.db());
  EXPECT_EQ(again.prefs->GetInt("a"), 1);
}

}  // namespace
}  // namespace Platform
