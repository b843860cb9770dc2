#pragma once
// One run of the game on a data directory, shared by `play`, `sim` and
// `shot`: the engine, its services opened on the run's files, and the
// scenes of the build, started from the splash as on a device.
//
// Owns: the Engine (and through it every module and scene). The caller
// drives frames with Frame() and ends the run with Quit() (quit steps and a
// flush) or simply drops the session (a crash: nothing more is written).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/services/ad_policy.h"

namespace App {

struct SessionOptions {
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> remoteConfigFile;
  std::optional<uint64_t> seed;
  std::optional<std::chrono::system_clock::time_point> now;
  Platform::AdPolicy adPolicy = Platform::AdPolicy::Finish;
  int fps = 60;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool headless = true;
  // `--dev`: this machine is a developer device for the run (money keys,
  // the developer panel's button).
  bool developerMode = false;
  // A scene to start in instead of the splash ("idle-demo"); empty: the game.
  std::string scene;
};

class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  ~GameSession();

  // Opens the stores and services and loads the splash scene (or the scene
  // asked for). False with a one-line reason for bad input (an unreadable
  // remote-config file, a scene the build does not have), before any
  // store is opened.
  bool Start(std::string& error);
  // The game's assets folder for this process (see AssetsLocator), or null
  // with the line that says where it looked.
  static std::optional<std::filesystem::path> FindAssets(std::string& error);

  // One frame of 1/fps real seconds, or of the seconds given (a replay).
  void Frame();
  void Frame(float seconds);
  void Frames(int64_t count);
  // Called after every frame (the state trace); empty for none.
  void SetAfterFrame(std::function<void(GameSession&)> hook) { afterFrame_ = std::move(hook); }
  float frameSeconds() const { return 1.0f / static_cast<float>(options_.fps); }

  void Pause(bool paused);  // the application loses or regains focus
  void Quit();              // quit steps, then a flush
  // Quits, then starts afresh on `next` (the same data directory, as a
  // player who closes the game and opens it again); the after-frame hook
  // stays. False with Start's reason.
  bool Restart(SessionOptions next, std::string& error);

  Platform::Engine& engine() { return *engine_; }
  const SessionOptions& options() const { return options_; }
  // True once the game scene is loaded and has run a frame.
  bool inGameScene() const;

 private:
  SessionOptions options_;
  std::unique_ptr<Platform::Engine> engine_;
  std::function<void(GameSession&)> afterFrame_;
};

}  // namespace App
