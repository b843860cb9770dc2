#include "platform/services/progress_database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/speed_up.h"
#include "platform/services/preference_store.h"
#include "platform/services/progress_stores.h"
#include "platform/services/save_file.h"
#include "platform/services/file_size_limit.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::ReadBytes;
using Testing::TempDataDir;

void WriteSomeProgress(const std::filesystem::path& file) {
  ProgressDatabase db;
  ASSERT_TRUE(db.Open(file, DatabaseMode::ReadWrite));
  PreferenceStore prefs(db);
  for (int i = 0; i < 300; ++i) prefs.SetInt("added items " + std::to_string(i) + "unit", i);
  ASSERT_TRUE(prefs.Save());
  SaveFile(db).Save("tutorialStep", 2);
}

bool LoggedWarningContaining(std::string_view text) {
  for (const LogLine& l : Log::Recent())
    if (l.level >= LogLevel::Warning && l.text.find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> BrokenCopies(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("progress.db.broken-", 0) == 0) out.push_back(name);
  }
  return out;
}

struct Damage {
  const char* name;
  void (*apply)(const std::filesystem::path& db);
};

const Damage kDamages[] = {
    {"truncated", [](const std::filesystem::path& db) {
       std::filesystem::resize_file(db, std::filesystem::file_size(db) / 2);
     }},
    {"garbage", [](const std::filesystem::path& db) {
       std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
     }},
    {"header only", [](const std::filesystem::path& db) { std::filesystem::resize_file(db, 100); }},
    {"foreign schema", [](const std::filesystem::path& db) {
       std::filesystem::remove(db);
       ProgressDatabase other;
       other.OpenInMemory();  // only to reach sqlite through the same wrapper
       ASSERT_TRUE(other.Exec(("ATTACH '" + db.string() + "' AS f; CREATE TABLE f.t(x); INSERT INTO f.t VALUES(1);"
                               "DETACH f;")
                                  .c_str()));
     }},
};

TEST(ProgressDatabase, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    TempDataDir dir;
    WriteSomeProgress(dir.db());
    d.apply(dir.db());
    Log::Clear();

    ProgressDatabase db;
    EXPECT_TRUE(db.Open(dir.db(), DatabaseMode::ReadWrite));
    PreferenceStore prefs(db);
    EXPECT_TRUE(prefs.Entries().empty());
    EXPECT_FALSE(SaveFile(db).KeyExists("tutorialStep"));
    EXPECT_TRUE(LoggedWarningContaining("moved aside"));
    const auto copies = BrokenCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // progress.db.broken-20261223T014018Z
    EXPECT_EQ(copies[0].size(), std::string("progress.db.broken-20261223T014018Z").size()) << copies[0];
    EXPECT_EQ(db.movedAsideTo().filename().string(), copies[0]);

    // The fresh store works and survives a reopen.
    prefs.SetInt("SoundsEnabled", 0);
    EXPECT_TRUE(prefs.Save());
    db.Close();
    ProgressDatabase again;
    EXPECT_TRUE(again.Open(dir.db(), DatabaseMode::ReadWrite));
    EXPECT_EQ(PreferenceStore(again).GetInt("SoundsEnabled", 1), 0);
    EXPECT_EQ(BrokenCopies(dir.path()).size(), 1u);
  }
}

TEST(ProgressDatabase, ReadOnlyOpenLeavesTheFilesAlone) {
  TempDataDir dir;
  WriteSomeProgress(dir.db());
  const std::string bytes = ReadBytes(dir.db());
  {
    ProgressDatabase db;
    ASSERT_TRUE(db.Open(dir.db(), DatabaseMode::ReadOnly)) << db.lastError();
    EXPECT_EQ(PreferenceStore(db).GetInt("added items 5unit"), 5);
    EXPECT_EQ(SaveFile(db).Load("tutorialStep", 0), 2);
    EXPECT_FALSE(SaveFile(db).Save("tutorialStep", 3));
  }
  EXPECT_EQ(ReadBytes(dir.db()), bytes);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "progress.db-wal"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "progress.db-shm"));
}

TEST(ProgressDatabase, ReadOnlyOpenSeesWhatARunningGameCommitted) {
  TempDataDir dir;
  ProgressDatabase game;
  ASSERT_TRUE(game.Open(dir.db(), DatabaseMode::ReadWrite));
  PreferenceStore prefs(game);
  prefs.SetInt("CurrentLevelIndex", 4);
  ASSERT_TRUE(prefs.Save());
  const std::string bytes = ReadBytes(dir.db());

  ProgressDatabase reader;
  ASSERT_TRUE(reader.Open(dir.db(), DatabaseMode::ReadOnly)) << reader.lastError();
  EXPECT_EQ(PreferenceStore(reader).GetInt("CurrentLevelIndex"), 4);
  reader.Close();
  EXPECT_EQ(ReadBytes(dir.db()), bytes);
}

// The files of a game killed with commits still in its log: the database and
// its -wal as they were while the game ran, copied into `to`.
void CopyOfAKilledGame(const std::filesystem::path& to) {
  TempDataDir live;
  ProgressDatabase game;
  ASSERT_TRUE(game.Open(live.db(), DatabaseMode::ReadWrite));
  PreferenceStore prefs(game);
  prefs.SetInt("CurrentLevelIndex", 4);
  ASSERT_TRUE(prefs.Save());
  for (std::string_view suffix : {"", "-wal"}) {
    std::filesystem::path from = live.db(), into = to / "progress.db";
    from += suffix;
    into += suffix;
    std::filesystem::copy_file(from, into);
  }
  ASSERT_GT(std::filesystem::file_size(to / "progress.db-wal"), 0u);
}

TEST(ProgressDatabase, ReadOnlyOpenKeepsTheLogOfAKilledGame) {
  TempDataDir dir;
  CopyOfAKilledGame(dir.path());
  const std::string file = ReadBytes(dir.db()), log = ReadBytes(dir.path() / "progress.db-wal");
  {
    ProgressDatabase reader;
    ASSERT_TRUE(reader.Open(dir.db(), DatabaseMode::ReadOnly)) << reader.lastError();
    EXPECT_EQ(PreferenceStore(reader).GetInt("CurrentLevelIndex"), 4);
  }
  EXPECT_EQ(ReadBytes(dir.db()), file);
  EXPECT_EQ(ReadBytes(dir.path() / "progress.db-wal"), log);
}

TEST(ProgressDatabase, EmptyFileBesideItsLogIsNeverOpened) {
  TempDataDir dir;
  CopyOfAKilledGame(dir.path());
  std::filesystem::resize_file(dir.db(), 0);
  const std::string log = ReadBytes(dir.path() / "progress.db-wal");
  std::ofstream(dir.path() / "progress.db-shm", std::ios::binary) << std::string(32768, '\0');

  // Read-only: refused, and every file stays as it is.
  ProgressDatabase reader;
  EXPECT_FALSE(reader.Open(dir.db(), DatabaseMode::ReadOnly));
  EXPECT_NE(reader.lastError().find("empty beside a write-ahead log"), std::string::npos) << reader.lastError();
  reader.Close();
  EXPECT_EQ(std::filesystem::file_size(dir.db()), 0u);
  EXPECT_EQ(ReadBytes(dir.path() / "progress.db-wal"), log);

  // The game moves the three aside together and starts fresh beside them.
  Log::Clear();
  ProgressDatabase game;
  EXPECT_TRUE(game.Open(dir.db(), DatabaseMode::ReadWrite));
  EXPECT_TRUE(LoggedWarningContaining("moved aside"));
  ASSERT_FALSE(game.movedAsideTo().empty());
  const std::filesystem::path aside = game.movedAsideTo();
  EXPECT_EQ(std::filesystem::file_size(aside), 0u);
  EXPECT_EQ(ReadBytes(aside.string() + "-wal"), log);
  EXPECT_TRUE(std::filesystem::exists(aside.string() + "-shm"));
  EXPECT_TRUE(PreferenceStore(game).Entries().empty());
}

TEST(ProgressDatabase, ReadOnlyOpenOfABrokenOrMissingFile) {
  TempDataDir dir;
  ProgressDatabase db;
  EXPECT_TRUE(db.Open(dir.db(), DatabaseMode::ReadOnly));  // nothing stored yet
  EXPECT_TRUE(PreferenceStore(db).Entries().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.db()));

  std::ofstream(dir.db(), std::ios::binary) << std::string(4096, 'x');
  EXPECT_FALSE(db.Open(dir.db(), DatabaseMode::ReadOnly));
  EXPECT_FALSE(db.lastError().empty());
  EXPECT_TRUE(BrokenCopies(dir.path()).empty());
}

TEST(ProgressStores, ServicesReachTheStoresOfTheCurrentEngine) {
  TempDataDir dir;
  {
    Engine engine;
    ASSERT_TRUE(engine.Module<ProgressStores>().Open(DataDirectory::At(dir.path() / "nested")));
    Services::Preferences().SetInt("DisplayingLevel", 3);
    Services::Saves().Save("customerCount", 7);
    EXPECT_TRUE(Services::Flush());
  }
  Engine engine;
  engine.Module<ProgressStores>().Open(DataDirectory::At(dir.path() / "nested"));
  EXPECT_EQ(Services::Preferences().GetInt("DisplayingLevel", 1), 3);
  EXPECT_EQ(Services::Saves().Load("customerCount", 0), 7);
}

// What a separate reader sees in the file on disk.
struct OnDisk {
  explicit OnDisk(const std::filesystem::path& file) { EXPECT_TRUE(db.Open(file, DatabaseMode::ReadOnly)) << db.lastError(); }
  ProgressDatabase db;
};

// The disk fills up mid-run: the game plays on in memory, says so, loses
// no write, leaves the file as it was, and writes everything once it can.
TEST(ProgressStores, FullDiskMidRunPlaysOnInMemoryAndWritesBackLater) {
  TempDataDir dir;
  Engine engine;
  ProgressStores& stores = engine.Module<ProgressStores>();
  ASSERT_TRUE(stores.Open(DataDirectory::At(dir.path())));
  stores.preferences().SetInt("money", 5);
  ASSERT_TRUE(stores.Flush());
  EXPECT_EQ(stores.notice(), "");
  {
    Testing::FileSizeLimit full(std::filesystem::file_size(dir.path() / "progress.db-wal") + 100);
    ASSERT_TRUE(full.ok());
    Log::Clear();
    stores.preferences().SetInt("money", 9);
    stores.preferences().SetString("notes", std::string(20000, 'n'));
    EXPECT_TRUE(stores.Flush(true));  // kept, in memory
    EXPECT_EQ(stores.notice().rfind("progress cannot be saved: ", 0), 0u) << stores.notice();
    EXPECT_TRUE(LoggedWarningContaining("progress cannot be saved"));
    EXPECT_TRUE(stores.saveFile().Save("tutorialStep", 3));
    EXPECT_FALSE(stores.preferences().hasUnsavedChanges());
    EXPECT_EQ(stores.preferences().GetInt("money"), 9);
    EXPECT_EQ(stores.saveFile().Load("tutorialStep", 0), 3);
    stores.Flush(true);  // still full: nothing changes on disk
    full.Lift();          // room again, but nothing written until the next try
    OnDisk disk(dir.db());
    EXPECT_EQ(PreferenceStore(disk.db).GetInt("money"), 5);
    EXPECT_FALSE(SaveFile(disk.db).KeyExists("tutorialStep"));
  }
  EXPECT_TRUE(stores.Flush(true));
  EXPECT_EQ(stores.notice(), "");
  EXPECT_FALSE(stores.database().inMemory());
  stores.preferences().SetInt("money", 11);  // and on the file from now on
  EXPECT_TRUE(stores.Flush());
  OnDisk disk(dir.db());
  EXPECT_EQ(PreferenceStore(disk.db).GetInt("money"), 11);
  EXPECT_EQ(PreferenceStore(disk.db).GetString("notes").size(), 20000u);
  EXPECT_EQ(SaveFile(disk.db).Load("tutorialStep", 0), 3);
  EXPECT_TRUE(BrokenCopies(dir.path()).empty());
}

// A disk already full at start: a fresh game goes on in memory and is
// written once there is room.
TEST(ProgressStores, FullDiskAtStartSaysSoAndSavesOnceThereIsRoom) {
  TempDataDir dir;
  Engine engine;
  ProgressStores& stores = engine.Module<ProgressStores>();
  {
    Testing::FileSizeLimit full(0);
    ASSERT_TRUE(full.ok());
    EXPECT_FALSE(stores.Open(DataDirectory::At(dir.path())));
    EXPECT_NE(stores.notice(), "");
    stores.preferences().SetInt("money", 7);
    EXPECT_TRUE(stores.Flush(true));
  }
  EXPECT_TRUE(stores.Flush(true));
  EXPECT_EQ(stores.notice(), "");
  OnDisk disk(dir.db());
  EXPECT_EQ(PreferenceStore(disk.db).GetInt("money"), 7);
}

// Two games on one data directory: the one that cannot get the lock plays
// on in memory and never writes its copy over what the other saved.
TEST(ProgressStores, AFileHeldByAnotherGameIsNeverOverwritten) {
  TempDataDir dir;
  ProgressDatabase first;
  ASSERT_TRUE(first.Open(dir.db(), DatabaseMode::ReadWrite));
  PreferenceStore firstPrefs(first);
  firstPrefs.SetInt("money", 5);
  ASSERT_TRUE(firstPrefs.Save());
  ASSERT_TRUE(first.Begin());  // holds the write lock past the busy timeout

  Engine engine;
  ProgressStores& second = engine.Module<ProgressStores>();
  second.Open(DataDirectory::At(dir.path()));
  second.preferences().SetInt("money", 9);
  EXPECT_TRUE(second.Flush());
  EXPECT_NE(second.notice(), "");
  first.Rollback();
  firstPrefs.SetInt("money", 6);
  ASSERT_TRUE(firstPrefs.Save());
  first.Close();

  EXPECT_TRUE(second.Flush(true));
  EXPECT_NE(second.notice(), "");  // still in memory: the file is the other game's
  OnDisk disk(dir.db());
  EXPECT_EQ(PreferenceStore(disk.db).GetInt("money"), 6);
}

// Sets two keys and asks for a flush after each, as game code does, and
// notes what the file held right after.
struct Saver : Component {
  std::filesystem::path file;
  int frame = 0, onDiskAfterFlush = -1;
  void Update() override {
    ++frame;
    Services::Preferences().SetInt("money", frame);
    Services::Flush();
    Services::Preferences().SetInt("TotalEarn", frame);
    Services::Flush();
    ProgressDatabase reader;
    if (reader.Open(file, DatabaseMode::ReadOnly)) onDiskAfterFlush = PreferenceStore(reader).GetInt("money", 0);
  }
};

// Within a frame a flush waits for the frame's end and commits everything
// the frame set at once; outside a frame, and with the speed-up off, it
// commits at once.
TEST(ProgressStores, AFlushWithinAFrameCommitsAtTheFramesEnd) {
  for (const bool perFrame : {true, false}) {
    SpeedUp::Find("flush-per-frame")->Set(perFrame);
    TempDataDir dir;
    Engine engine;
    ASSERT_TRUE(engine.Module<ProgressStores>().Open(DataDirectory::At(dir.path())));
    Saver* saver = CreateGameObject("saver")->AddComponent<Saver>();
    saver->file = dir.db();
    for (int frame = 1; frame <= 2; ++frame) {
      engine.Tick(1.0f / 60);
      EXPECT_EQ(saver->onDiskAfterFlush, perFrame ? frame - 1 : frame) << perFrame;
      OnDisk disk(dir.db());
      EXPECT_EQ(PreferenceStore(disk.db).GetInt("money"), frame) << "every frame ends saved";
      EXPECT_EQ(PreferenceStore(disk.db).GetInt("TotalEarn"), frame);
    }
    Services::Preferences().SetInt("money", 7);
    EXPECT_TRUE(Services::Flush());
    OnDisk disk(dir.db());
    EXPECT_EQ(PreferenceStore(disk.db).GetInt("money"), 7) << "between frames, at once";
  }
  SpeedUp::SetAll(true);
}

// Spends, then stores what was bought: the price must be on disk before the
// purchase, or a kill between the two would leave the coin unpaid.
struct Buyer : Component {
  std::filesystem::path file;
  int spentOnDiskWhenBought = -1;
  void Update() override {
    Services::Preferences().SetInt("TotalSpend", 40);
    Services::Flush();
    Services::Saves().Save("coins", 1);
    ProgressDatabase reader;
    if (reader.Open(file, DatabaseMode::ReadOnly)) spentOnDiskWhenBought = PreferenceStore(reader).GetInt("TotalSpend", 0);
  }
};

TEST(ProgressStores, ASaveFileWriteCommitsTheFramesPreferencesFirst) {
  TempDataDir dir;
  Engine engine;
  ASSERT_TRUE(engine.Module<ProgressStores>().Open(DataDirectory::At(dir.path())));
  Buyer* buyer = CreateGameObject("buyer")->AddComponent<Buyer>();
  buyer->file = dir.db();
  engine.Tick(1.0f / 60);
  EXPECT_EQ(buyer->spentOnDiskWhenBought, 40);
}

TEST(DataDirectory, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(DataDirectory::Default().path(), std::filesystem::path("/tmp/xdg-test/slicemint"));
  setenv("XDG_DATA_HOME", "relative", 1);  // invalid: ignored
  EXPECT_EQ(DataDirectory::Default().path().filename(), "slicemint");
  EXPECT_NE(DataDirectory::Default().path(), std::filesystem::path("relative/slicemint"));
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace Platform
