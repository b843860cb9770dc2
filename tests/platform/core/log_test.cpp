#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::ReadBytes;
using Testing::TempDataDir;

TEST(Log, FileKeepsEveryLevelAndRotatesAtOpen) {
  TempDataDir dir;
  const auto file = dir.path() / "log.txt";
  std::ofstream(file) << "an older run\n";
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("sound off: no device");
  Log::Error("progress cannot be saved: disk full");
  Log::CloseFile();

  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("[info] sound off: no device"), std::string::npos) << text;
  EXPECT_NE(text.find("[error] progress cannot be saved: disk full"), std::string::npos) << text;
  EXPECT_EQ(ReadBytes(dir.path() / "log.1.txt"), "an older run\n");
}

TEST(Log, FileRotatesWhenFullAndKeepsAFewOldOnes) {
  TempDataDir dir;
  const auto file = dir.path() / "log.txt";
  ASSERT_TRUE(Log::OpenFile(file));
  const std::string line(Log::kMaxLineBytes, 'x');
  for (uint64_t written = 0; written < Log::kFileLimitBytes * (Log::kKeptFiles + 1); written += line.size())
    Log::Info(line);
  Log::CloseFile();
  for (int n = 1; n < Log::kKeptFiles; ++n)
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ("log." + std::to_string(n) + ".txt"))) << n;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ("log." + std::to_string(Log::kKeptFiles) + ".txt")));
  EXPECT_LE(std::filesystem::file_size(file), Log::kFileLimitBytes + 2 * Log::kMaxLineBytes);
}

TEST(Log, UnwritableFileSaysWhy) {
  std::string error;
  EXPECT_FALSE(Log::OpenFile("/nonexistent/dir/log.txt", &error));
  EXPECT_NE(error.find("/nonexistent/dir/log.txt"), std::string::npos) << error;
  Log::Info("still logged in memory");
  EXPECT_EQ(Log::Recent().back().text, "still logged in memory");
}

TEST(Log, LongLinesAreCut) {
  Log::Warning(std::string(1 << 20, 'y'));
  const std::string& kept = Log::Recent().back().text;
  EXPECT_LT(kept.size(), Log::kMaxLineBytes + 40);
  EXPECT_NE(kept.find("more bytes"), std::string::npos);
}

}  // namespace
}  // namespace Platform
