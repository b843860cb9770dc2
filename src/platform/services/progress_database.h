#pragma once
// The one SQLite database that holds the player's progress (progress.db in
// the data directory): the preference store's table and the save file's.
// Owns the connection and its cached prepared statements.
//
// Opened for the game (read-write), the database runs in WAL mode with
// synchronous=NORMAL: a commit appends to the log without waiting for the
// disk, so a preference flush after every coin stays cheap, and a killed
// process loses nothing it committed (the log is already in the OS cache).
// Only a power cut can drop the last few commits, and even then the WAL keeps
// the file consistent. The log is copied back into the file by a
// WalCheckpointer on its own thread, never inside a commit. A file that is
// not a readable progress database is moved aside as
// progress.db.broken-<UTC time> (with its -wal and -shm) and a fresh one is
// made, with a warning in the log. So is an empty file beside a log that
// holds commits (SQLite would delete that log on open): it is never opened.
//
// A file that cannot be written (a read-only directory, a full disk, at
// start or in the middle of a run) never costs the player a game: the
// stores go on in a copy of the file in memory, saveProblem() says why
// (the window shows it), and RetrySaving() writes the copy back once the
// file takes writes again. The copy replaces the file only when it holds
// everything the file held; otherwise the file is left as it is.
//
// Opened read-only (the prefs and savefile commands), nothing is written,
// renamed or checkpointed, even while a running game holds the file; an
// empty file beside its log is refused rather than opened.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/function_ref.h"
#include "platform/services/sql_statement.h"
#include "platform/services/wal_checkpointer.h"

struct sqlite3;

namespace Platform {

enum class DatabaseMode { ReadWrite, ReadOnly };

class ProgressDatabase {
 public:
  static constexpr std::string_view kFileName = "progress.db";
  static constexpr int kBusyTimeoutMs = 2000;

  ProgressDatabase();
  ~ProgressDatabase();
  ProgressDatabase(const ProgressDatabase&) = delete;
  ProgressDatabase& operator=(const ProgressDatabase&) = delete;

  // Read-write: always ends with a usable database; a broken file is moved
  // aside, and when even a fresh file cannot be made (no permission, locked
  // by another game) the stores live in memory for this run. Returns false
  // in that last case. Read-only: false, with the reason, when the file
  // cannot be read; a missing file opens as an empty store.
  bool Open(const std::filesystem::path& file, DatabaseMode mode);
  // An empty store in memory, for tests and runs without a data directory.
  void OpenInMemory();
  void Close();

  // Runs one write (a transaction or one statement). When it fails on the
  // file, the stores move to a copy in memory and the write runs there;
  // false only when it fails there too.
  bool Write(FunctionRef<bool()> attempt);
  // Empty while the stores are on the file; why they are in memory else.
  const std::string& saveProblem() const { return saveProblem_; }
  // Whether the memory copy holds all the file held and may replace it.
  bool canWriteBack() const { return canWriteBack_; }
  // Writes the memory copy back to the file and goes on there; true when
  // the stores are on the file again. Tries at most every kRetrySeconds
  // unless forced (at quit).
  bool RetrySaving(bool force = false);
  static constexpr double kRetrySeconds = 5;
  // A try waits this long for a lock at most: it runs between frames.
  static constexpr int kRetryBusyMs = 50;

  bool isOpen() const { return db_ != nullptr; }
  bool readOnly() const { return readOnly_; }
  bool inMemory() const { return inMemory_; }
  const std::string& lastError() const { return lastError_; }
  // Where the last broken file was moved; empty when none was.
  const std::filesystem::path& movedAsideTo() const { return movedAside_; }
  // Null unless a read-write file is open and its checkpointer runs.
  WalCheckpointer* checkpointer() { return checkpointer_.isOpen() ? &checkpointer_ : nullptr; }

  // A prepared statement, compiled once per connection and kept; null (with
  // lastError) when it does not compile.
  SqlStatement* Cached(std::string_view sql);
  bool Exec(const char* sql);
  // One transaction: BEGIN IMMEDIATE takes the write lock up front so the
  // commit cannot fail halfway for a lock.
  bool Begin();
  bool Commit();
  void Rollback();
  // Records a failed statement's message as lastError and logs it.
  void Fail(std::string_view what);

 private:
  enum class OpenResult { Ok, Broken, Unavailable };
  OpenResult TryOpen(const std::string& uri, int flags, bool writable);
  OpenResult Prepare(bool writable);
  OpenResult CheckSchema(bool writable);
  OpenResult Classify(int code);
  bool QueryText(const char* sql, std::string& out);
  bool QueryInt(const char* sql, int64_t& out);
  void MoveAside(const std::filesystem::path& file);
  void PlayInMemory(const std::string& reason, bool mayWriteBack);
  bool CopyFileInto(sqlite3* memory, bool& complete);
  void StartCheckpointer(const std::filesystem::path& file);

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  bool inMemory_ = false;
  std::string lastError_;
  int lastCode_ = 0;
  std::filesystem::path movedAside_;
  std::filesystem::path file_;  // the file played, also while in memory
  std::string saveProblem_;
  bool canWriteBack_ = false;
  std::chrono::steady_clock::time_point lastRetry_{};
  std::unordered_map<std::string, std::unique_ptr<SqlStatement>, TextHash, std::equal_to<>> statements_;
  WalCheckpointer checkpointer_;
};

}  // namespace Platform
