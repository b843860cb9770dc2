#pragma once
// The engine module that holds the player's progress: the ProgressDatabase
// and the two stores on it. The app opens it on the data directory before
// the first scene; game code reaches the stores through Services.
//
// Whoever owns the app loop calls Flush() after Engine::ApplicationPause(true)
// and after Engine::ApplicationQuit(), so that the components' own pause and
// quit writes are included. Game code asks for a flush after every change
// that must survive a kill (Services::Flush); during a frame that request is
// kept and served once, at the frame's end, for everything the frame set. Destroying
// the module does not flush, so a run that ends as a crash keeps crash
// semantics. Until Open is called the stores live in memory, which is what
// unit tests of game components want.
#include <memory>

#include "platform/core/engine.h"
#include "platform/services/data_directory.h"
#include "platform/services/preference_store.h"
#include "platform/services/progress_database.h"
#include "platform/services/save_file.h"

namespace Platform {

class ProgressStores : public EngineModule {
 public:
  ProgressStores();
  ~ProgressStores() override;

  // Opens <dir>/progress.db, creating the directory. Always leaves usable
  // stores; false when they had to fall back to memory.
  bool Open(const DataDirectory& dir);
  // For the prefs and savefile commands: reads without changing anything.
  // False, with the reason in error, when the file cannot be read.
  bool OpenReadOnly(const DataDirectory& dir, std::string* error = nullptr);

  PreferenceStore& preferences();
  SaveFile& saveFile();
  ProgressDatabase& database() { return db_; }

  // Commits pending preference writes. Call on pause and on quit. While
  // the file cannot be written, also tries to write the memory copy back
  // (at most every few seconds unless `final`, as at quit).
  bool Flush(bool final = false);
  // Within a frame: a Flush at the end of it. Outside one: a Flush now.
  bool RequestFlush();

  void OnInput() override { inFrame_ = true; }
  void OnEndOfFrame() override;

  // "progress cannot be saved: <reason>" while the stores are in memory
  // because the file cannot be written; empty otherwise. Shown in the window.
  std::string notice() const;

 private:
  void EnsureOpen();
  void Attach();
  void ServeWantedFlush();

  ProgressDatabase db_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<SaveFile> saveFile_;
  bool inFrame_ = false;  // from the frame's first hook to its end
  bool flushWanted_ = false;
  bool lastFlushSaved_ = true;
};

// The game's way in, through the current engine.
struct Services {
  static PreferenceStore& Preferences();
  static Platform::SaveFile& Saves();
  // Commits the preferences set so far; within a frame, at the frame's end
  // (the frame's other sets go in the same commit). False when the commit
  // failed (within a frame: when the last one did).
  static bool Flush();
  // The last flush of a run: also the last try to write a memory copy back.
  static bool FinalFlush();
};

}  // namespace Platform
