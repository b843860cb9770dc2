/*
 * Exercises the log's two outputs, the file and the recent lines kept in memory. The file tests
 * work in a temporary directory and read back what was written, including the older files that
 * rotation renames. The others check that a failed open reports its path and leaves memory logging
 * working, and that an overlong line is cut.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::ReadBytes;
using Testing::TempDataDir;
// Spelled out: in a unity batch, the lifecycle tests bring a Testing::Log.
using EngineLog = ::Platform::Log;

TEST(Log, FileKeepsEveryLevelAndRotatesAtOpen) {
  TempDataDir dir;
  const auto file = dir.path() / "log.txt";
  // Leaves a file from an earlier run, which opening must move to log.1.txt rather than append to
  // or overwrite.
  std::ofstream(file) << "an older run\n";
  ASSERT_TRUE(EngineLog::OpenFile(file));
  EngineLog::Info("sound off: no device");
  EngineLog::Error("progress cannot be saved: disk full");
  // Closed before reading, so the checks see the finished file.
  EngineLog::CloseFile();

  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("[info] sound off: no device"), std::string::npos) << text;
  EXPECT_NE(text.find("[error] progress cannot be saved: disk full"), std::string::npos) << text;
  EXPECT_EQ(ReadBytes(dir.path() / "log.1.txt"), "an older run\n");
}

TEST(Log, FileRotatesWhenFullAndKeepsAFewOldOnes) {
  TempDataDir dir;
  const auto file = dir.path() / "log.txt";
  ASSERT_TRUE(EngineLog::OpenFile(file));
  const std::string line(EngineLog::kMaxLineBytes, 'x');
  // Writes one file's worth more than kKeptFiles full files, enough to push the oldest out.
  for (uint64_t written = 0; written < EngineLog::kFileLimitBytes * (EngineLog::kKeptFiles + 1); written += line.size())
    EngineLog::Info(line);
  EngineLog::CloseFile();
  for (int n = 1; n < EngineLog::kKeptFiles; ++n)
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ("log." + std::to_string(n) + ".txt"))) << n;
  // The live file counts towards kKeptFiles, so the highest numbered old file is kKeptFiles - 1.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ("log." + std::to_string(EngineLog::kKeptFiles) + ".txt")));
  EXPECT_LE(std::filesystem::file_size(file), EngineLog::kFileLimitBytes + 2 * EngineLog::kMaxLineBytes);
}

TEST(Log, UnwritableFileSaysWhy) {
  std::string error;
  EXPECT_FALSE(EngineLog::OpenFile("/nonexistent/dir/log.txt", &error));
  EXPECT_NE(error.find("/nonexistent/dir/log.txt"), std::string::npos) << error;
  EngineLog::Info("still logged in memory");
  EXPECT_EQ(EngineLog::Recent().back().text, "still logged in memory");
}

TEST(Log, LongLinesAreCut) {
  EngineLog::Warning(std::string(1 << 20, 'y'));
  const std::string& kept = EngineLog::Recent().back().text;
  // The 40 bytes leave room for the note that says how much was cut.
  EXPECT_LT(kept.size(), EngineLog::kMaxLineBytes + 40);
  EXPECT_NE(kept.find("more bytes"), std::string::npos);
}

}  // namespace
}  // namespace Platform
