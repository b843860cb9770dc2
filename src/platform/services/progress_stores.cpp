#include "platform/services/progress_stores.h"

#include "platform/core/log.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
// Every set a frame makes goes to disk in one commit at its end, instead of
// a commit for each flush asked for: the same rows are stored by the end of
// every frame, and nothing in the game reads the file back while it plays.
SpeedUp kFlushPerFrame{"flush-per-frame", "preferences flushed during a frame are committed once, at its end"};
}  // namespace

ProgressStores::ProgressStores() = default;
ProgressStores::~ProgressStores() = default;

void ProgressStores::Attach() {
  // The stores hold statements of the old connection: rebuild them on the new.
  preferences_ = std::make_unique<PreferenceStore>(db_);
  saveFile_ = std::make_unique<SaveFile>(db_);
  // A save-file row commits at once; preferences the frame set before it
  // go first, so a kill between the two never leaves, say, a bought coin
  // whose price was not yet taken.
  saveFile_->SetBeforeWrite([](void* self) { static_cast<ProgressStores*>(self)->ServeWantedFlush(); }, this);
}

void ProgressStores::ServeWantedFlush() {
  if (!flushWanted_) return;
  flushWanted_ = false;
  Flush();
}

bool ProgressStores::Open(const DataDirectory& dir) {
  preferences_.reset();
  saveFile_.reset();
  std::string error;
  if (!dir.EnsureExists(&error)) {
    Log::Error("progress cannot be saved: " + error + "; the game goes on in memory");
    db_.OpenInMemory();
    Attach();
    return false;
  }
  const bool ok = db_.Open(dir.File(ProgressDatabase::kFileName), DatabaseMode::ReadWrite);
  Attach();
  return ok;
}

bool ProgressStores::OpenReadOnly(const DataDirectory& dir, std::string* error) {
  preferences_.reset();
  saveFile_.reset();
  const bool ok = db_.Open(dir.File(ProgressDatabase::kFileName), DatabaseMode::ReadOnly);
  if (!ok) {
    if (error) *error = db_.lastError();
    db_.OpenInMemory();
  }
  Attach();
  return ok;
}

void ProgressStores::EnsureOpen() {
  if (preferences_) return;
  db_.OpenInMemory();
  Attach();
}

PreferenceStore& ProgressStores::preferences() {
  EnsureOpen();
  return *preferences_;
}

SaveFile& ProgressStores::saveFile() {
  EnsureOpen();
  return *saveFile_;
}

bool ProgressStores::Flush(bool final) {
  const bool saved = preferences_ ? preferences_->Save() : true;
  if (!db_.saveProblem().empty()) db_.RetrySaving(final);
  lastFlushSaved_ = saved;
  return saved;
}

bool ProgressStores::RequestFlush() {
  if (!inFrame_ || !kFlushPerFrame.on()) return Flush();
  flushWanted_ = true;
  return lastFlushSaved_;
}

void ProgressStores::OnEndOfFrame() {
  inFrame_ = false;  // what the frame's last hooks flush goes at once
  ServeWantedFlush();
}

std::string ProgressStores::notice() const {
  return db_.saveProblem().empty() ? std::string() : "progress cannot be saved: " + db_.saveProblem();
}

PreferenceStore& Services::Preferences() { return Engine::Current().Module<ProgressStores>().preferences(); }
SaveFile& Services::Saves() { return Engine::Current().Module<ProgressStores>().saveFile(); }
bool Services::Flush() { return Engine::Current().Module<ProgressStores>().RequestFlush(); }
bool Services::FinalFlush() { return Engine::Current().Module<ProgressStores>().Flush(true); }

}  // namespace Platform
