#pragma once
// What the game may know of the device: a stable unique identifier (the
// developer devices are listed by it), model, type, name and memory size.
//
// Owns: the identifier file "device_id" in the data directory, created once
// with 32 random hex digits. Listens to: nothing. Raises: nothing.
// An engine module the app opens on the data directory; unopened (unit
// tests of game code) it makes an identifier that lasts the run.
// Developer mode (`--dev` on the command line) makes this machine a
// developer device: the money keys and the developer panel answer only then.
#include <filesystem>
#include <string>

#include "platform/core/engine.h"

namespace Platform {

class DeviceInfo : public EngineModule {
 public:
  static constexpr const char* kIdFileName = "device_id";
  static constexpr int kFallbackMemoryMb = 4096;

  // Reads the identifier kept in dataDirectory, creating it on first use.
  // A directory that cannot be written still gives an identifier, for this
  // run only (logged).
  explicit DeviceInfo(const std::filesystem::path& dataDirectory);
  DeviceInfo();
  void Open(const std::filesystem::path& dataDirectory);

  const std::string& deviceUniqueIdentifier() const;
  const std::string& deviceModel() const { return model_; }
  const std::string& deviceType() const { return type_; }  // "Desktop"
  const std::string& deviceName() const { return name_; }
  int systemMemorySize() const { return memoryMb_; }  // MB
  // MB of dedicated graphics memory: none, since frames are composed on the
  // CPU in system memory.
  int graphicsMemorySize() const { return 0; }

  // Off unless the run was started with `--dev`; never stored, so a player
  // cannot stay in it by accident.
  bool developerMode() const { return developerMode_; }
  void SetDeveloperMode(bool on) { developerMode_ = on; }

  // MemTotal of a /proc/meminfo text, in MB; the fallback when absent.
  static int ParseMemTotalMb(const std::string& meminfo);
  // True for 32 lower-case hex digits.
  static bool IsValidIdentifier(const std::string& id);

  static DeviceInfo& Current();

 private:
  mutable std::string id_;
  std::string model_;
  std::string type_ = "Desktop";
  std::string name_;
  int memoryMb_ = kFallbackMemoryMb;
  bool developerMode_ = false;
};

}  // namespace Platform
