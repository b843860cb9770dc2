/*
 * Runs the level manager in an engine, with its settings written as JSON into a temporary
 * directory and its progress kept in the preference store. Start rebuilds the engine, registers
 * three level templates and the settings, loads the remote configuration and ticks until the
 * manager has put up a level. Levels built from those templates share seven event channels, whose
 * counters show how often each state change was announced. A test that needs other settings must
 * write them before calling Start.
 */
#include "levels/level_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "framework/events/base_event.h"
#include "levels/level_orders.h"
#include "levels/level_settings.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "platform/services/temp_data_dir.h"

namespace {

using namespace TovmarGame::Managers;
using TovmarGame::EventBroadcastSystem::Events::GameEvent;
using TovmarGame::EventBroadcastSystem::Listeners::IGameEventListener;
using TovmarGame::EventBroadcastSystem::Types::Void;
using TovmarGame::Settings::LevelSettings;
namespace fs = std::filesystem;

struct CountingListener : IGameEventListener<Void> {
  int raised = 0;
  void OnEventRaised(Void) override { ++raised; }
};

// The seven channels of the run, each with a counter.
struct Channels {
  GameEvent load, unload, start, success, beforeSuccess, fail, beforeFail;
  // Keyed by the channel's address. Each channel is given a pointer to its counter, which stays
  // valid because std::map never moves its elements on insertion. For the same reason a Channels
  // object must stay where it is.
  std::map<const GameEvent*, CountingListener> counters;
  Channels() {
    for (GameEvent* e : {&load, &unload, &start, &success, &beforeSuccess, &fail, &beforeFail})
      e->RegisterListener(&counters[e]);
  }
  int Raised(const GameEvent& e) { return counters[&e].raised; }
  // The pointers fill LevelEvents by position, so this order has to match the one it expects.
  LevelEvents Events() {
    return {&load, &unload, &start, &success, &beforeSuccess, &fail, &beforeFail};
  }
};

class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(assets_ / "settings");
    WriteSettings(R"({"allLevelPrefabs": ["LevelA", "LevelB", "LevelR"],
                      "editorSortedLevelPrefabs": ["LevelA", "LevelB"],
                      "editorRandomLevelPrefabs": ["LevelR"]})");
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(assets_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before Start
  // reads it.
  void WriteSettings(std::string_view json) { std::ofstream(assets_ / "settings" / "LevelSettings.json") << json; }

  // Registers the templates, then runs the manager's start (and the level's).
  LevelManager* Start(std::string_view remoteJson = "{}") {
    engine_.reset();  // one engine at a time
    engine_ = std::make_unique<Platform::Engine>();
    auto& store = Platform::ResourceStore::Current();
    store.SetAssetsDirectory(assets_);
    for (const char* name : {"LevelA", "LevelB", "LevelR"}) {
      store.RegisterTemplate(name, Platform::Template{name, [this](Platform::GameObject& root) {
                                                        root.AddComponent<Level>()->levelEvents = channels_.Events();
                                                      }});
    }
    LevelSettings::Register(store);
    // Loaded before the first tick, so a remote level order is in place when the manager starts.
    Platform::RemoteConfig::Current().LoadText(remoteJson);
    engine_->SetActiveScene(engine_->CreateScene("Game"));
    LevelManager* manager = engine_->activeScene()->CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    Tick();
    return manager;
  }
  void Tick() {
    // One tick starts the manager, which creates the level; the next lets the new level start too.
    engine_->Tick(0.02f);
    engine_->Tick(0.02f);
  }
  std::string CurrentName(LevelManager* m) { return m->CurrentLevel()->gameObject()->name(); }
  Platform::PreferenceStore& Prefs() { return Platform::Services::Preferences(); }

  // A directory of its own, also when other test runs share the machine.
  Platform::Testing::TempDataDir temp_;
  // Reads temp_, so temp_ has to be declared above it.
  fs::path assets_ = temp_.path();
  // Declared before engine_ and so destroyed after it, since levels are handed pointers to these
  // channels.
  Channels channels_;
  std::unique_ptr<Platform::Engine> engine_;
};

TEST_F(LevelManagerTest, AFirstRunLoadsIndexZeroShowingOne) {
  LevelManager* m = Start();
  ASSERT_NE(m->CurrentLevel(), nullptr);
  EXPECT_EQ(m->CurrentLevelIdx(), 0);
  EXPECT_EQ(m->DisplayingLevelIdx(), 1);
  EXPECT_FALSE(m->IsLevelRandomly());
  EXPECT_EQ(CurrentName(m), "LevelA");
  EXPECT_EQ(m->CurrentLevel()->state, Level::State::Loaded);
  EXPECT_EQ(channels_.Raised(channels_.load), 1);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs().GetInt("CurrentLevelIndex", -1), 0);
  EXPECT_FALSE(Prefs().hasUnsavedChanges());
}

TEST_F(LevelManagerTest, PastTheSortedListLevelsAreRandom) {
  LevelManager* m = Start();
  m->LoadNextLevel();
  Tick();
  EXPECT_EQ(CurrentName(m), "LevelB");
  m->LoadNextLevel();
  Tick();
  EXPECT_EQ(m->CurrentLevelIdx(), 2);
  // Indexes 0 and 1 use the sorted list; 2 is past its end. The random list holds just LevelR, so
  // the draw has one possible result.
  EXPECT_TRUE(m->IsLevelRandomly());
  EXPECT_EQ(CurrentName(m), "LevelR");
  EXPECT_EQ(m->DisplayingLevelIdx(), 3);
  EXPECT_EQ(Prefs().GetInt("CurrentLevelIndex"), 2);
  EXPECT_EQ(Prefs().GetInt("DisplayingLevel"), 3);
  // One level at a time: the earlier ones are gone.
  EXPECT_EQ(engine_->FindAll<Level>().size(), 1u);
  // No tick follows: the new index is stored during the call itself, and it keeps counting through
  // random levels.
  m->LoadNextLevel();
  EXPECT_EQ(Prefs().GetInt("CurrentLevelIndex"), 3);
}

TEST_F(LevelManagerTest, TheStartLoadsTheStoredIndexAndNumber) {
  LevelManager* m = Start();
  Prefs().SetInt("CurrentLevelIndex", 1);
  Prefs().SetInt("DisplayingLevel", 7);
  // Calling Start again makes the manager read the store anew. The shown number has its own key,
  // so 7 stays 7 beside index 1 instead of becoming 2.
  m->Start();
  Tick();
  EXPECT_EQ(m->CurrentLevelIdx(), 1);
  EXPECT_EQ(m->DisplayingLevelIdx(), 7);
  EXPECT_EQ(CurrentName(m), "LevelB");
  EXPECT_EQ(engine_->FindAll<Level>().size(), 1u);
}

TEST_F(LevelManagerTest, ANegativeStoredIndexLoadsTheFirstLevel) {
  LevelManager* m = Start();
  m->LoadLevel(-3);
  Tick();
  EXPECT_EQ(m->CurrentLevelIdx(), 0);
  EXPECT_EQ(CurrentName(m), "LevelA");
}

TEST_F(LevelManagerTest, EachStateChangeRaisesItsChannelOnce) {
  LevelManager* m = Start();
  Level* level = m->CurrentLevel();
  level->OnFirstTouch();
  level->OnFirstTouch();
  EXPECT_EQ(level->state, Level::State::Started);
  EXPECT_FALSE(level->IsFinished());

  m->StartCurrentLevelBeforeSuccess();
  m->StartCurrentLevelBeforeSuccess();
  EXPECT_TRUE(level->IsFinished());
  // Asking again for a state the level is already in, through the manager or on the level itself,
  // raises nothing more.
  level->OnLevelBeforeSuccess();
  m->SuccessCurrentLevel();
  // A level that has succeeded still accepts the fail states, which is why all four finishing
  // channels end at one.
  m->StartCurrentLevelBeforeFail();
  m->FailCurrentLevel();
  m->FailCurrentLevel();
  EXPECT_EQ(level->state, Level::State::Failed);

  EXPECT_EQ(channels_.Raised(channels_.load), 1);
  EXPECT_EQ(channels_.Raised(channels_.start), 1);
  EXPECT_EQ(channels_.Raised(channels_.beforeSuccess), 1);
  EXPECT_EQ(channels_.Raised(channels_.success), 1);
  EXPECT_EQ(channels_.Raised(channels_.beforeFail), 1);
  EXPECT_EQ(channels_.Raised(channels_.fail), 1);
  EXPECT_EQ(channels_.Raised(channels_.unload), 0);
}

TEST_F(LevelManagerTest, BeforeStatesCanBeSwitchedOff) {
  LevelManager* m = Start();
  Level* level = m->CurrentLevel();
  level->hasLevelBeforeSuccess = false;
  level->hasLevelBeforeFail = false;
  m->StartCurrentLevelBeforeSuccess();
  m->StartCurrentLevelBeforeFail();
  // The switch stops the state change as well as its event.
  EXPECT_EQ(level->state, Level::State::Loaded);
  EXPECT_EQ(channels_.Raised(channels_.beforeSuccess) + channels_.Raised(channels_.beforeFail), 0);
}

TEST_F(LevelManagerTest, FinishLevelAfterSetsTheStateLater) {
  LevelManager* m = Start();
  m->StartCoroutine(m->FinishLevelAfter(1.0f, Level::State::Failed));
  engine_->Tick(0.5f);
  EXPECT_EQ(m->CurrentLevel()->state, Level::State::Loaded);
  // 0.5 + 0.6 = 1.1 s, just past the delay of 1 s.
  engine_->Tick(0.6f);
  EXPECT_EQ(m->CurrentLevel()->state, Level::State::Failed);
  EXPECT_EQ(channels_.Raised(channels_.fail), 1);
}

TEST_F(LevelManagerTest, RemoteOrderReplacesOnlyWithKnownNames) {
  struct Case {
    const char* remote;
    std::vector<std::string> sorted, random;
    bool logged;
  };
  // Unknown names are dropped, and a list left empty falls back to the one in the settings, each
  // list on its own: empty defaults keep LevelA and LevelB while randoms still becomes LevelB. A
  // missing list, a wrong type or broken JSON rejects the whole order and logs it. An empty text
  // changes nothing and logs nothing.
  const Case cases[] = {
      {R"({"defaults":["LevelB","Nope"],"randoms":["LevelA"]})", {"LevelB"}, {"LevelA"}, false},
      {R"({"defaults":["Nope"],"randoms":["Nope"]})", {"LevelA", "LevelB"}, {"LevelR"}, false},
      {R"({"defaults":[],"randoms":["LevelB"]})", {"LevelA", "LevelB"}, {"LevelB"}, false},
      {R"({"defaults":["LevelB"]})", {"LevelA", "LevelB"}, {"LevelR"}, true},
      {R"({"defaults":["LevelB"],"randoms":"LevelA"})", {"LevelA", "LevelB"}, {"LevelR"}, true},
      {R"({"defaults":["LevelB")", {"LevelA", "LevelB"}, {"LevelR"}, true},
      {"", {"LevelA", "LevelB"}, {"LevelR"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    Platform::Log::Clear();
    // The order is JSON text inside a JSON string, so dump has to escape the inner quotes.
    Start(nlohmann::json{{"level_orders", c.remote}}.dump());
    LevelSettings* settings = LevelSettings::Current();
    std::vector<std::string> sorted, random;
    for (auto* t : settings->sortedLevelPrefabs) sorted.push_back(t->name);
    for (auto* t : settings->randomLevelPrefabs) random.push_back(t->name);
    EXPECT_EQ(sorted, c.sorted);
    EXPECT_EQ(random, c.random);
    bool logged = false;
    for (const auto& line : Platform::Log::Recent()) logged |= line.text.find("level_orders") != std::string::npos;
    EXPECT_EQ(logged, c.logged);
  }
}

TEST_F(LevelManagerTest, TwoTemplatesOfOneNameRefuseTheAsset) {
  WriteSettings(R"({"allLevelPrefabs": ["LevelA", "LevelA"], "editorSortedLevelPrefabs": ["LevelA"]})");
  LevelManager* m = Start();
  EXPECT_EQ(LevelSettings::Current(), nullptr);
  EXPECT_EQ(m->CurrentLevel(), nullptr);
}

TEST(LevelOrders, TextForm) {
  LevelOrders orders{{"LevelA", "LevelB"}, {"LevelR"}};
  EXPECT_EQ(orders.ToString(), "defaults: [\nLevelA,\nLevelB\n]\n---------\nrandoms: [\nLevelR\n]");
}

}  // namespace
