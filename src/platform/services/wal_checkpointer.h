#pragma once
// Moves the progress database's write-ahead log into the main file on a
// thread of its own, so that no frame waits for it.
//
// A commit in WAL mode only appends to the log; now and then the log must be
// copied back into the database file and synced (a checkpoint), which costs
// tens of milliseconds on a desktop disk. SQLite would do that inside the
// commit that crosses its threshold, stalling that frame. Instead the game's
// connection turns its own checkpoints off, reports the log's size after
// every commit (Commit), and this checkpointer, on its own connection to the
// same file, runs a passive checkpoint once the log has grown past
// kCheckpointPages. A passive checkpoint never blocks the game's commits, and
// like every checkpoint it survives a kill at any moment: the log is only
// reused once its pages are safely in the main file.
//
// Owns: the thread and its connection. Raises nothing. Closing (or
// destroying) it waits for a running checkpoint and stops the thread.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace Platform {

class WalCheckpointer {
 public:
  // SQLite's own default threshold, in log pages.
  static constexpr int kCheckpointPages = 1000;
  // The thread's nice value (Linux): below the game's own threads.
  static constexpr int kNiceness = 10;

  WalCheckpointer() = default;
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Opens a second connection on the game's database file and starts the
  // thread. False, with the reason, when that connection cannot be made;
  // the game's connection then keeps SQLite's own checkpoints.
  bool Open(const std::filesystem::path& file, std::string& error);
  void Close();
  bool isOpen() const { return thread_.joinable(); }

  // Installs the commit hook on the game's connection and turns its own
  // checkpoints off. Call once after Open succeeded.
  void Attach(sqlite3* gameConnection);

  // A checkpoint that failed since the last call, with SQLite's message:
  // the game's thread asks after its commits and logs it there.
  bool TakeFailure(std::string& message);
  // Checkpoints run so far (for tests and benchmarks).
  int checkpoints() const { return checkpoints_.load(std::memory_order_relaxed); }
  // Waits until no checkpoint is asked for or running (tests).
  void WaitIdle();

 private:
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
  void Request();
  void Run();

  sqlite3* db_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool requested_ = false;
  bool running_ = false;
  bool stop_ = false;
  std::string failure_;  // under mutex_
  std::atomic<bool> failed_{false};
  // Set by the game's thread, cleared by the checkpointer as a pass begins:
  // at most one request waits, without taking the mutex on every commit. A
  // pass that commits overtook leaves the log in use; a commit during it
  // asks for the next, short pass, which catches up once commits pause.
  std::atomic<bool> pending_{false};
  std::atomic<int> checkpoints_{0};
};

}  // namespace Platform
