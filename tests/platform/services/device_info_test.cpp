/*
 * Checks that a device identifier is made once per data directory, kept in its device_id file and
 * reused, and that a damaged file is replaced; the last test covers machine facts and the parsing
 * of memory text.
 */
#include "platform/services/device_info.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::ReadBytes;
using Testing::TempDataDir;

TEST(DeviceInfo, IdentifierIsStableAcrossInstancesOfOneDirectory) {
  TempDataDir dir;
  const std::string first = DeviceInfo(dir.path()).deviceUniqueIdentifier();
  EXPECT_TRUE(DeviceInfo::IsValidIdentifier(first)) << first;
  // A new object each time, so the equal value has to come from the directory, not from a member.
  EXPECT_EQ(DeviceInfo(dir.path()).deviceUniqueIdentifier(), first);
  EXPECT_EQ(ReadBytes(dir.path() / "device_id"), first + "\n");

  TempDataDir other;
  EXPECT_NE(DeviceInfo(other.path()).deviceUniqueIdentifier(), first);
}

TEST(DeviceInfo, DamagedIdentifierFileIsReplacedOnce) {
  TempDataDir dir;
  std::ofstream(dir.path() / "device_id") << "not-an-id";
  const std::string id = DeviceInfo(dir.path()).deviceUniqueIdentifier();
  EXPECT_TRUE(DeviceInfo::IsValidIdentifier(id));
  // Equal again: the replacement was written back, not made afresh on every read.
  EXPECT_EQ(DeviceInfo(dir.path()).deviceUniqueIdentifier(), id);
}

TEST(DeviceInfo, UnopenedModuleKeepsOneIdentifierForTheRun) {
  Engine engine;
  const std::string id = DeviceInfo::Current().deviceUniqueIdentifier();
  EXPECT_TRUE(DeviceInfo::IsValidIdentifier(id));
  EXPECT_EQ(DeviceInfo::Current().deviceUniqueIdentifier(), id);
}

TEST(DeviceInfo, DescribesTheMachine) {
  TempDataDir dir;
  DeviceInfo info(dir.path());
  EXPECT_FALSE(info.deviceModel().empty());
  EXPECT_FALSE(info.deviceName().empty());
  EXPECT_EQ(info.deviceType(), "Desktop");
  EXPECT_GT(info.systemMemorySize(), 0);
  // 16318212 / 1024 is about 15935.75, cut to 15935; the MemFree line ahead of it must be passed
  // over.
  EXPECT_EQ(DeviceInfo::ParseMemTotalMb("MemFree: 10 kB\nMemTotal:       16318212 kB\n"), 15935);
  EXPECT_EQ(DeviceInfo::ParseMemTotalMb(""), DeviceInfo::kFallbackMemoryMb);
  EXPECT_EQ(DeviceInfo::ParseMemTotalMb("MemTotal: lots"), DeviceInfo::kFallbackMemoryMb);
}

}  // namespace
}  // namespace Platform
