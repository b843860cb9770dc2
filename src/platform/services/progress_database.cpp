#include "platform/services/progress_database.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/services/sqlite_memory.h"

namespace Platform {

namespace {

// "SMNT": tells our file from any other SQLite database that lands here.
constexpr int64_t kApplicationId = 0x534D4E54;
constexpr int64_t kSchemaVersion = 1;

constexpr const char* kCreateSchema =
    "CREATE TABLE prefs("
    "  key TEXT NOT NULL PRIMARY KEY,"
    "  type TEXT NOT NULL,"
    "  value) WITHOUT ROWID;"
    "CREATE TABLE savefile("
    "  file TEXT NOT NULL,"
    "  key TEXT NOT NULL,"
    "  type TEXT NOT NULL,"
    "  value,"
    "  y REAL,"
    "  z REAL,"
    "  PRIMARY KEY(file, key)) WITHOUT ROWID;"
    "PRAGMA application_id = 1397575252;"
    "PRAGMA user_version = 1;";
static_assert(kApplicationId == 1397575252);

// Each store's columns, compiled once at open: a table of the wrong shape
// fails here rather than in the middle of a game.
constexpr const char* kSchemaProbes[] = {
    "SELECT key, type, value FROM prefs LIMIT 0",
    "SELECT file, key, type, value, y, z FROM savefile LIMIT 0",
};

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// SQLite file URIs take the path percent-encoded.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    }
  }
  return uri;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

// An empty file beside a log that holds commits: SQLite would take the file
// for a new database and delete the log, and every commit in it with it.
bool EmptyBesideLog(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size != 0) return false;
  const auto logSize = std::filesystem::file_size(WithSuffix(file, "-wal"), ec);
  return !ec && logSize > 0;
}

// Copies a whole database, in one step, from one connection to another.
bool Backup(sqlite3* from, sqlite3* to) {
  sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
  if (!b) return false;
  const int rc = sqlite3_backup_step(b, -1);
  return sqlite3_backup_finish(b) == SQLITE_OK && rc == SQLITE_DONE;
}

int64_t TableCount(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  int64_t n = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    n = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  return n;
}

// A lock that did not clear within the busy timeout: another game runs on
// the same data directory.
bool HeldByAnother(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

constexpr const char* kEmptyBesideLog = "the file is empty beside a write-ahead log that holds commits";

}  // namespace

ProgressDatabase::ProgressDatabase() { KeepSqliteMemory(); }
ProgressDatabase::~ProgressDatabase() { Close(); }

bool ProgressDatabase::Write(FunctionRef<bool()> attempt) {
  if (attempt()) return true;
  if (!db_) return false;
  const std::string reason = sqlite3_errmsg(db_);
  const int code = sqlite3_errcode(db_);
  Rollback();
  if (inMemory_ || readOnly_) return false;
  PlayInMemory(reason, !HeldByAnother(code));
  if (attempt()) return true;
  Rollback();
  return false;
}

// What the file holds, read without writing: from the game's own connection
// when it is still open (a write failed mid-run), else through a reader.
bool ProgressDatabase::CopyFileInto(sqlite3* memory, bool& complete) {
  complete = false;
  if (db_ && !inMemory_) return complete = Backup(db_, memory);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return complete = true;  // nothing on disk to keep
  ProgressDatabase reader;
  if (reader.Open(file_, DatabaseMode::ReadOnly)) {
    if (reader.inMemory_) return complete = true;  // an empty file
    return complete = Backup(reader.db_, memory);
  }
  // A log that cannot be read where it lies (no -shm, and none can be made
  // in a read-only directory): play on from the file alone, but never write
  // back over commits that only the log holds.
  sqlite3* old = nullptr;
  const std::string uri = FileUri(file_.string()) + "?mode=ro&immutable=1";
  bool copied = false;
  if (sqlite3_open_v2(uri.c_str(), &old, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
    copied = Backup(old, memory);
  sqlite3_close_v2(old);
  const auto logSize = std::filesystem::file_size(WithSuffix(file_, "-wal"), ec);
  complete = copied && (ec || logSize == 0);
  return copied;
}

void ProgressDatabase::PlayInMemory(const std::string& reason, bool mayWriteBack) {
  sqlite3* memory = nullptr;
  sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  bool complete = false;
  const bool copied = memory && CopyFileInto(memory, complete);
  Close();
  db_ = memory;
  inMemory_ = true;
  readOnly_ = false;
  if (!copied || TableCount(db_) == 0) {
    if (!Exec(kCreateSchema)) Log::Error("progress database: cannot create the in-memory store");
  }
  // Another game holding the file goes on saving to it: a copy written back
  // after it quits would overwrite what it saved.
  if (!mayWriteBack) complete = false;
  canWriteBack_ = complete;
  saveProblem_ = reason;
  Log::Error("progress cannot be saved: " + reason + " (" + file_.string() + "); " +
             (complete ? "the game goes on in memory and saving is tried again"
                       : "the game goes on in memory and the file is left as it is"));
}

bool ProgressDatabase::RetrySaving(bool force) {
  if (!inMemory_ || file_.empty() || !canWriteBack_) return false;
  const auto now = std::chrono::steady_clock::now();
  if (!force && now - lastRetry_ < std::chrono::duration<double>(kRetrySeconds)) return false;
  lastRetry_ = now;
  if (EmptyBesideLog(file_)) return false;  // opening it would drop the log
  sqlite3* disk = nullptr;
  const bool ok = sqlite3_open_v2(file_.c_str(), &disk, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                      SQLITE_OK &&
                  sqlite3_db_readonly(disk, "main") == 0 && sqlite3_busy_timeout(disk, kRetryBusyMs) == SQLITE_OK &&
                  sqlite3_exec(disk, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(disk, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  Backup(db_, disk);
  if (!ok) {
    sqlite3_close_v2(disk);
    return false;
  }
  Close();
  db_ = disk;
  readOnly_ = false;
  saveProblem_.clear();
  canWriteBack_ = false;
  StartCheckpointer(file_);
  Log::Warning("progress is saved again (" + file_.string() + ")");
  return true;
}

void ProgressDatabase::Close() {
  // Its connection goes first, so the game's is the last to close and
  // folds what is left of the log into the file.
  checkpointer_.Close();
  statements_.clear();  // statements must be finalised before the connection
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  inMemory_ = false;
}

void ProgressDatabase::Fail(std::string_view what) {
  lastError_ = std::string(what);
  if (db_) {
    lastError_ += ": ";
    lastError_ += sqlite3_errmsg(db_);
  }
  Log::Warning("progress database: " + lastError_);
}

bool ProgressDatabase::Open(const std::filesystem::path& file, DatabaseMode mode) {
  Close();
  movedAside_.clear();
  lastError_.clear();
  lastCode_ = 0;
  saveProblem_.clear();
  canWriteBack_ = false;
  file_ = file;
  readOnly_ = mode == DatabaseMode::ReadOnly;
  const std::string path = file.string();

  if (readOnly_) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
      OpenInMemory();
      readOnly_ = true;
      return true;
    }
    if (EmptyBesideLog(file)) {
      // Opening it at all would drop the log; the next game moves both aside.
      lastError_ = path + ": " + kEmptyBesideLog + "; left as it is";
      return false;
    }
    // Without a log there is nothing but the main file to read, and
    // immutable keeps SQLite from creating -wal/-shm files beside it.
    const bool hasLog = std::filesystem::exists(WithSuffix(file, "-wal"), ec);
    const std::string uri = FileUri(path) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    if (TryOpen(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false) != OpenResult::Ok) {
      Close();
      return false;
    }
    int64_t tables = 0;
    if (QueryInt("SELECT count(*) FROM sqlite_master", tables) && tables == 0) {
      OpenInMemory();  // an empty file: nothing stored yet
      readOnly_ = true;
    }
    return true;
  }

  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  OpenResult result = OpenResult::Broken;
  if (EmptyBesideLog(file)) {
    lastError_ = kEmptyBesideLog;
  } else {
    result = TryOpen(path, flags, true);
  }
  if (result == OpenResult::Broken) {
    const std::string reason = lastError_;
    Close();
    MoveAside(file);
    Log::Warning("progress database " + path + " could not be read (" + reason + "); moved aside as " +
                 movedAside_.string() + ", starting with empty progress");
    result = TryOpen(path, flags, true);
  }
  // SQLite opens a write-protected file read-only without a word.
  if (result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1) {
    lastError_ = "the file is read-only";
    result = OpenResult::Unavailable;
  }
  if (result == OpenResult::Ok) {
    StartCheckpointer(file);
    return true;
  }
  const std::string reason = lastError_;
  const bool held = HeldByAnother(lastCode_) || HeldByAnother(db_ ? sqlite3_errcode(db_) : 0);
  Close();
  PlayInMemory(reason, !held);
  lastError_ = reason;
  return false;
}

void ProgressDatabase::OpenInMemory() {
  Close();
  file_.clear();
  saveProblem_.clear();
  canWriteBack_ = false;
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Exec(kCreateSchema)) {
    // Only an out-of-memory machine gets here; the stores then fail softly.
    Log::Error("progress database: cannot create the in-memory store");
  }
  inMemory_ = true;
  readOnly_ = false;
}

ProgressDatabase::OpenResult ProgressDatabase::Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
      return OpenResult::Broken;
    default:
      // Locked, no permission, disk errors: the file may be fine, so it
      // stays where it is.
      return OpenResult::Unavailable;
  }
}

ProgressDatabase::OpenResult ProgressDatabase::TryOpen(const std::string& uri, int flags, bool writable) {
  const int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    lastError_ = std::string("cannot open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return Classify(rc);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return Prepare(writable);
}

ProgressDatabase::OpenResult ProgressDatabase::Prepare(bool writable) {
  std::string text;
  if (writable) {
    if (!QueryText("PRAGMA journal_mode=WAL", text)) return Classify(lastCode_);
    if (text != "wal") {
      lastError_ = "cannot switch to WAL mode (" + text + ")";
      return OpenResult::Unavailable;
    }
    if (!Exec("PRAGMA synchronous=NORMAL")) return Classify(lastCode_);
  }
  // Reads every page: a truncated file fails here, not at the first save.
  if (!QueryText("PRAGMA quick_check", text)) return Classify(lastCode_);
  if (text != "ok") {
    lastError_ = "integrity check failed: " + text;
    return OpenResult::Broken;
  }
  return CheckSchema(writable);
}

ProgressDatabase::OpenResult ProgressDatabase::CheckSchema(bool writable) {
  int64_t tables = 0;
  if (!QueryInt("SELECT count(*) FROM sqlite_master", tables)) return Classify(lastCode_);
  if (tables == 0) {
    if (!writable) return OpenResult::Ok;
    if (!Exec("BEGIN IMMEDIATE")) return Classify(lastCode_);
    if (!Exec(kCreateSchema)) {
      Exec("ROLLBACK");
      return Classify(lastCode_);
    }
    return Exec("COMMIT") ? OpenResult::Ok : Classify(lastCode_);
  }
  int64_t appId = 0, version = 0;
  if (!QueryInt("PRAGMA application_id", appId) || !QueryInt("PRAGMA user_version", version))
    return Classify(lastCode_);
  if (appId != kApplicationId || version != kSchemaVersion) {
    lastError_ = "not a slicemint progress database (application id " + std::to_string(appId) + ", version " +
                 std::to_string(version) + ")";
    return OpenResult::Broken;
  }
  for (const char* probe : kSchemaProbes)
    if (!Cached(probe)) return OpenResult::Broken;
  return OpenResult::Ok;
}

bool ProgressDatabase::QueryText(const char* sql, std::string& out) {
  SqlStatement* s = Cached(sql);
  if (!s) return false;
  StatementScope scope(*s);
  const int rc = s->Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    lastCode_ = rc;
    lastError_ = std::string(sql) + ": " + sqlite3_errmsg(db_);
    return false;
  }
  out = rc == SQLITE_ROW ? std::string(s->ColumnText(0)) : std::string();
  return true;
}

bool ProgressDatabase::QueryInt(const char* sql, int64_t& out) {
  SqlStatement* s = Cached(sql);
  if (!s) return false;
  StatementScope scope(*s);
  const int rc = s->Step();
  if (rc != SQLITE_ROW) {
    lastCode_ = rc;
    lastError_ = std::string(sql) + ": " + sqlite3_errmsg(db_);
    return false;
  }
  out = s->ColumnInt(0);
  return true;
}

SqlStatement* ProgressDatabase::Cached(std::string_view sql) {
  if (!db_) {
    lastCode_ = SQLITE_MISUSE;
    lastError_ = "database not open";
    return nullptr;
  }
  if (auto it = statements_.find(sql); it != statements_.end()) return it->second.get();
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                    nullptr);
  if (rc != SQLITE_OK || !stmt) {
    lastCode_ = rc;
    lastError_ = std::string(sql) + ": " + sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return nullptr;
  }
  auto owned = std::make_unique<SqlStatement>(stmt);
  SqlStatement* raw = owned.get();
  statements_.emplace(std::string(sql), std::move(owned));
  return raw;
}

bool ProgressDatabase::Exec(const char* sql) {
  if (!db_) return false;
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  lastCode_ = rc;
  lastError_ = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db_));
  sqlite3_free(message);
  return false;
}

bool ProgressDatabase::Begin() {
  SqlStatement* s = Cached("BEGIN IMMEDIATE");
  if (!s) return false;
  StatementScope scope(*s);
  return s->Step() == SQLITE_DONE;
}

bool ProgressDatabase::Commit() {
  SqlStatement* s = Cached("COMMIT");
  if (!s) return false;
  StatementScope scope(*s);
  const bool committed = s->Step() == SQLITE_DONE;
  if (std::string failure; checkpointer_.TakeFailure(failure))
    Log::Warning("progress database: background checkpoint failed: " + failure);
  return committed;
}

void ProgressDatabase::StartCheckpointer(const std::filesystem::path& file) {
  std::string error;
  if (!checkpointer_.Open(file, error)) {
    // SQLite's own checkpoints stay on: slower frames now and then, nothing lost.
    Log::Warning("progress database: no background checkpoints (" + error + "); commits checkpoint themselves");
    return;
  }
  checkpointer_.Attach(db_);
}

void ProgressDatabase::Rollback() {
  if (db_ && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

void ProgressDatabase::MoveAside(const std::filesystem::path& file) {
  const std::string stamp = UtcStamp();
  std::filesystem::path target = WithSuffix(file, ".broken-" + stamp);
  std::error_code ec;
  // Two failures within one second keep both copies.
  for (int n = 2; std::filesystem::exists(target, ec); ++n)
    target = WithSuffix(file, ".broken-" + stamp + "-" + std::to_string(n));
  for (std::string_view suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path from = WithSuffix(file, suffix);
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, WithSuffix(target, suffix), ec);
    if (ec) Log::Error("progress database: cannot move " + from.string() + " aside: " + ec.message());
  }
  movedAside_ = target;
}

}  // namespace Platform
