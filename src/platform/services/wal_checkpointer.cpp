#include "platform/services/wal_checkpointer.h"

#include <sqlite3.h>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <utility>

#include "platform/services/sqlite_memory.h"

namespace Platform {

WalCheckpointer::~WalCheckpointer() { Close(); }

bool WalCheckpointer::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  KeepSqliteMemory();
  const int rc = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  // Its own checkpoints only, never one set off by closing: the game's
  // connection is the one that closes last and tidies the log.
  sqlite3_wal_autocheckpoint(db_, 0);
  // A connection learns that the file is in WAL mode at its first read;
  // until then a checkpoint does nothing.
  if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void WalCheckpointer::Close() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  requested_ = running_ = false;
  pending_.store(false, std::memory_order_relaxed);
}

void WalCheckpointer::Attach(sqlite3* gameConnection) {
  sqlite3_wal_autocheckpoint(gameConnection, 0);  // also clears any hook
  sqlite3_wal_hook(gameConnection, &WalCheckpointer::OnCommit, this);
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
  auto* checkpointer = static_cast<WalCheckpointer*>(self);
  if (pages >= kCheckpointPages && !checkpointer->pending_.exchange(true, std::memory_order_acq_rel))
    checkpointer->Request();
  return SQLITE_OK;
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

bool WalCheckpointer::TakeFailure(std::string& message) {
  if (!failed_.load(std::memory_order_acquire)) return false;
  std::lock_guard lock(mutex_);
  message = std::move(failure_);
  failure_.clear();
  failed_.store(false, std::memory_order_relaxed);
  return true;
}

void WalCheckpointer::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (!requested_ && !running_) || stop_; });
}

void WalCheckpointer::Run() {
#ifdef __linux__
  // Background work: the frame's thread comes first when the CPU is busy.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kNiceness);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stop_; });
    if (stop_) break;
    requested_ = false;
    running_ = true;
    lock.unlock();
    pending_.store(false, std::memory_order_release);
    int logPages = 0, moved = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, &moved);
    // Busy only means another connection was checkpointing; the next
    // request tries again.
    const std::string failure = rc == SQLITE_OK || rc == SQLITE_BUSY ? std::string() : sqlite3_errmsg(db_);
    checkpoints_.fetch_add(1, std::memory_order_relaxed);
    lock.lock();
    if (!failure.empty()) {
      failure_ = failure;
      failed_.store(true, std::memory_order_release);
    }
    running_ = false;
    idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
}

}  // namespace Platform
