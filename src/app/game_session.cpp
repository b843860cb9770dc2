/*
 * Sets up an engine for one run of the game, drives its frames and shuts it down. Start applies
 * the options in a fixed order: screen, random seed and clock, then the scene choice, assets, data
 * directory and remote config, each of which can still refuse, and only then the stores and the
 * first scene. Restart chains Quit, a new engine and Start, so what the old run saved is there for
 * the next one to read.
 */
#include "app/game_session.h"

#include "content/idle_demo_layout.h"
#include "content/scenes.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/scenes/assets_locator.h"
#include "platform/scenes/resource_store.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/data_directory.h"
#include "platform/services/device_info.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"

namespace App {

// The engine exists from construction on, so its modules can be reached before Start.
GameSession::GameSession(SessionOptions options)
    : options_(std::move(options)), engine_(std::make_unique<Platform::Engine>()) {}

GameSession::~GameSession() = default;

bool GameSession::Start(std::string& error) {
  using namespace Platform;
  Screen::SetSize(options_.screenWidth, options_.screenHeight);
  if (options_.seed) Random::InitState(*options_.seed);
  if (options_.now) Time::SetLocalClock(*options_.now);

  // Scenes must be registered before the name lookup below can find one.
  SceneLoader& loader = engine_->Module<SceneLoader>();
  Content::RegisterScenes(loader.registry());
  int firstScene = Content::kSplashScene;
  if (!options_.scene.empty()) {
    const SceneEntry* entry = loader.registry().FindByName(options_.scene);
    // Only scenes meant to be started on their own; the game scene needs the splash.
    if (!entry || entry->buildIndex != Content::IdleDemo::kSceneIndex) {
      error = "--scene: unknown scene '" + options_.scene + "' (known: " + Content::IdleDemo::kSceneName + ")";
      return false;
    }
    firstScene = entry->buildIndex;
  }

  // Without its assets the game cannot start; that is known before any
  // store is made.
  const auto assets = FindAssets(error);
  if (!assets) return false;
  engine_->Module<ResourceStore>().SetAssetsDirectory(*assets);

  const DataDirectory dir = DataDirectory::At(options_.dataDir);
  std::string dirError;
  if (!dir.EnsureExists(&dirError)) {
    error = "cannot use data directory '" + options_.dataDir.string() + "': " + dirError;
    return false;
  }
  RemoteConfig& remote = engine_->Module<RemoteConfig>();
  // Only Unreadable stops the start; other statuses go on. The message names the file asked for,
  // or else the default one in the data directory.
  if (remote.Load(options_.remoteConfigFile, dir.path()) == RemoteConfigStatus::Unreadable) {
    error = "cannot read remote config '" + options_.remoteConfigFile.value_or(dir.File(RemoteConfig::kFileName)).string() + "'";
    return false;
  }
  engine_->Module<ProgressStores>().Open(dir);
  engine_->Module<AnalyticsSink>().Open(dir.path());
  engine_->Module<AdNetwork>().SetPolicy(options_.adPolicy);
  engine_->Module<DeviceInfo>().SetDeveloperMode(options_.developerMode);

  // Loaded last, so scene code finds the stores, policies and clock already set.
  loader.LoadScene(firstScene);
  return true;
}

std::optional<std::filesystem::path> GameSession::FindAssets(std::string& error) {
  Platform::AssetsLookup lookup = Platform::AssetsLocator::LocateForThisProcess(Content::kAssetsMarker);
  // The error text is touched only on failure.
  if (!lookup.found) error = lookup.error;
  return lookup.found;
}

void GameSession::Frame() { Frame(frameSeconds()); }

void GameSession::Frame(float seconds) {
  // The hook runs after the tick, so it sees the state this frame left behind.
  engine_->Tick(seconds);
  if (afterFrame_) afterFrame_(*this);
}

void GameSession::Frames(int64_t count) {
  for (int64_t i = 0; i < count; ++i) Frame();
}

void GameSession::Pause(bool paused) {
  // The game hears of the pause first, so what it saves in response is part of the flush. Resuming
  // flushes nothing.
  engine_->ApplicationPause(paused);
  if (paused) Platform::Services::Flush();
}

void GameSession::Quit() {
  // Quit steps may still write, so the final flush has to follow them.
  engine_->ApplicationQuit();
  Platform::Services::FinalFlush();
}

// References taken from engine() before this call dangle afterwards. If Start fails, the session
// keeps the new options and an engine with no scene loaded by it.
bool GameSession::Restart(SessionOptions next, std::string& error) {
  Quit();
  // One engine at a time: the old one goes before the new one is made.
  engine_.reset();
  engine_ = std::make_unique<Platform::Engine>();
  options_ = std::move(next);
  return Start(error);
}

bool GameSession::inGameScene() const {
  // There may be no active scene, for instance before Start.
  Platform::Scene* s = engine_->activeScene();
  return s && s->buildIndex() == Content::kGameScene;
}

}  // namespace App
