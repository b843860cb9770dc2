/*
 * Checks that SaveFile keeps typed values in a ProgressDatabase under a file name and a key, and
 * gives them back only when file, key and type all match. Calls that name no file share a default
 * one. The database is opened before anything is saved: on disk where values must survive
 * reopening, in memory where only the behaviour of the calls matters.
 */
#include "platform/services/save_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/services/progress_database.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using namespace std::chrono;
using Testing::TempDataDir;

// Carries digits down to the nanosecond, so precision lost in storage would show. The cast cuts it
// to the clock's own tick before it is saved or compared.
const DateTime kOdd = DateTime(duration_cast<DateTime::duration>(nanoseconds(1'798'000'000'123'456'789)));

TEST(SaveFile, EveryTypeRoundTripsThroughTheFile) {
  TempDataDir dir;
  // One and a half seconds before the epoch: a negative count with a fraction of a second.
  const DateTime before1970 = DateTime(duration_cast<DateTime::duration>(nanoseconds(-1'500'000'000)));
  {
    ProgressDatabase db;
    ASSERT_TRUE(db.Open(dir.db(), DatabaseMode::ReadWrite));
    SaveFile save(db);
    EXPECT_TRUE(save.Save("OneCent", 2));
    EXPECT_TRUE(save.Save("tutorial3", true));
    EXPECT_TRUE(save.Save("date_time_key", kOdd));
    EXPECT_TRUE(save.Save("old", before1970));
    EXPECT_TRUE(save.Save("Main Camera", Vector3(0.1f, -1.5f, 1e30f)));
    EXPECT_TRUE(save.Save("ratio", 0.3f));
    EXPECT_TRUE(save.Save("IdleInventory", "{\"items\":[]}", "IdleInventoryData"));
  }
  ProgressDatabase db;
  // The first database went out of scope above, so these values have to come from the file.
  ASSERT_TRUE(db.Open(dir.db(), DatabaseMode::ReadWrite));
  SaveFile save(db);
  EXPECT_EQ(save.Load("OneCent", 5), 2);
  EXPECT_EQ(save.Load("tutorial3", false), true);
  EXPECT_EQ(save.Load("date_time_key", DateTime()), kOdd);
  EXPECT_EQ(save.Load("old", DateTime()), before1970);
  EXPECT_EQ(save.Load("Main Camera", Vector3(0)), Vector3(0.1f, -1.5f, 1e30f));
  EXPECT_EQ(save.Load("ratio", 0.0f), 0.3f);
  EXPECT_EQ(save.Load("IdleInventory", "", "IdleInventoryData"), "{\"items\":[]}");
}

TEST(SaveFile, MissingKeysOtherTypesAndOtherFilesReadAsTheDefault) {
  ProgressDatabase db;
  db.OpenInMemory();
  SaveFile save(db);
  save.Save("tutorialStep", 4);
  save.Save("tutorial1", true);
  EXPECT_EQ(save.Load("OneCent", 5), 5);
  EXPECT_EQ(save.Load("tutorialStep", 0, "StorageData"), 0);  // same key, other file
  EXPECT_EQ(save.Load("tutorial1", 7), 7);                     // a bool is not an int
  EXPECT_EQ(save.Load("tutorialStep", false), false);
  EXPECT_EQ(save.Load("date_time_key", kOdd), kOdd);
  EXPECT_TRUE(save.KeyExists("tutorialStep"));
  EXPECT_FALSE(save.KeyExists("tutorialStep", "StorageData"));
}

TEST(SaveFile, DeletesKeysAndWholeFiles) {
  ProgressDatabase db;
  db.OpenInMemory();
  SaveFile save(db);
  save.Save("slot-a", 1, "PlaceSlotData");
  save.Save("slot-b", 2, "PlaceSlotData");
  save.Save("store", 3, "StorageData");
  EXPECT_TRUE(save.DeleteKey("slot-a", "PlaceSlotData"));
  EXPECT_FALSE(save.KeyExists("slot-a", "PlaceSlotData"));
  EXPECT_TRUE(save.KeyExists("slot-b", "PlaceSlotData"));
  EXPECT_TRUE(save.DeleteFile("PlaceSlotData"));
  // slot-b was still in this file, so DeleteFile must take the remaining keys with it.
  EXPECT_FALSE(save.FileExists("PlaceSlotData"));
  EXPECT_TRUE(save.FileExists("StorageData"));
  EXPECT_EQ(save.FileNames(), std::vector<std::string>{"StorageData"});
}

TEST(SaveFile, AwkwardKeysAndFileNamesAreStoredExactly) {
  ProgressDatabase db;
  db.OpenInMemory();
  SaveFile save(db);
  const std::string keys[] = {"it's", "\"quoted\"", "with space", "ünïcödé ключ", "x' OR '1'='1"};
  // Each string serves as both key and file name, so quotes and SQL fragments must be stored as
  // plain data. size() counts bytes, not characters.
  for (const auto& k : keys) save.Save(k, static_cast<int>(k.size()), k);
  for (const auto& k : keys) {
    EXPECT_EQ(save.Load(k, -1, k), static_cast<int>(k.size())) << k;
    ASSERT_EQ(save.Entries(k).size(), 1u) << k;
    EXPECT_EQ(save.Entries(k)[0].key, k);
  }
}

TEST(SaveFile, JsonViewWritesTimesAsIsoAndVectorsAsArrays) {
  ProgressDatabase db;
  db.OpenInMemory();
  SaveFile save(db);
  save.Save("customerCount", 3);
  save.Save("tutorial0", true);
  // 1,798,000,000 seconds after 1970 is 2026-12-23T04:26:40Z, and the extra 250 ms print as .25
  // without a trailing zero.
  save.Save("date_time_key", DateTime(seconds(1'798'000'000)) + milliseconds(250));
  save.Save("cam", Vector3(0, 1.5f, -0.1f));
  save.Save("other", 9, "StorageData");
  // Keys come out sorted, not in the order saved, and "other" is absent because it belongs to
  // StorageData.
  EXPECT_EQ(save.ToJson().dump(),
            R"({"cam":[0.0,1.5,-0.1],"customerCount":3,"date_time_key":"2026-12-23T04:26:40.25Z","tutorial0":true})");
}

}  // namespace
}  // namespace Platform
