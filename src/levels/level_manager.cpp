/*
 * Picks a level template by index, replaces the running level with an instance of it and stores
 * the index so that the next run resumes there. Start applies the remote order and feeds the
 * stored index into LoadLevel, and restart and next level go through the same method. The
 * remaining methods change the state of the current level and raise the matching channel, and they
 * do nothing while there is no current level.
 */
#include "levels/level_manager.h"

#include <climits>
#include <stdexcept>

#include "framework/extensions/list_extensions.h"
#include "framework/utilities/tovmar_logger.h"
#include "levels/level_settings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/progress_stores.h"
#include "services/input_manager.h"

namespace TovmarGame::Managers {

namespace {

using Settings::LevelSettings;
using Utilities::TovmarLogger;
using Utilities::Extensions::ListExtensions;

// Stays at INT_MAX instead of adding one, because overflow of a signed int is undefined behaviour.
int Incremented(int value) { return value == INT_MAX ? INT_MAX : value + 1; }

}  // namespace

void LevelManager::Start() {
  _levelSettings = LevelSettings::Current();
  if (!_levelSettings) {
    TovmarLogger::LogError("no LevelSettings asset; no level can be created");
    return;
  }
  // Has to come before LoadLevel, which picks from the lists that this call may replace.
  _levelSettings->SortLevelsIfRemoteConfigExist();
  auto& preferences = Platform::Services::Preferences();
  // On a first run nothing is stored: the displayed number begins at 1 while the index begins at
  // 0.
  _displayingLevelIdx = preferences.GetInt(DisplayingLevelKey, 1);
  LoadLevel(preferences.GetInt(CurrentLevelIndexKey, 0));
}

void LevelManager::LoadLevel(int levelIdx) {
  // Covers a call that arrives before Start has fetched the settings.
  if (!_levelSettings) _levelSettings = LevelSettings::Current();
  if (!_levelSettings) {
    TovmarLogger::LogError("no LevelSettings asset; no level can be created");
    return;
  }
  // A damaged store could hold a negative index; no list has such a place.
  if (levelIdx < 0) {
    TovmarLogger::LogWarning("level index " + std::to_string(levelIdx) + " is negative; loading level 0");
    levelIdx = 0;
  }

  const Platform::Template* prefab = nullptr;
  try {
    // With 10 templates in the fixed order, indices 0 to 9 take them in turn and index 10 or
    // higher draws at random. The clamp above matters here, since the cast would turn a negative
    // index into a huge one.
    if (static_cast<size_t>(levelIdx) < _levelSettings->sortedLevelPrefabs.size()) {
      prefab = _levelSettings->sortedLevelPrefabs[static_cast<size_t>(levelIdx)];
      _isLevelRandomly = false;
    } else {
      _isLevelRandomly = true;
      const auto& pool = _levelSettings->randomLevelPrefabs.empty() ? _levelSettings->allLevelPrefabs
                                                                     : _levelSettings->randomLevelPrefabs;
      prefab = ListExtensions::RandomElement(pool);
    }

    // The old level goes only after the choice above has succeeded: if that throws, the player
    // keeps the current level and the stored index is not touched here.
    if (Level* current = _currentLevel.get()) Platform::DestroyImmediate(current->gameObject());
    // The next touch outside the interface starts the new level.
    InputManager::Instance()->didFirstTouch = false;

    // A null entry in the chosen list is replaced by a draw from all templates.
    if (!prefab) prefab = ListExtensions::RandomElement(_levelSettings->allLevelPrefabs);
  } catch (const std::out_of_range& e) {
    TovmarLogger::LogError(std::string("no level template to create: ") + e.what());
    return;
  }

  Platform::GameObject* go = Platform::Instantiate(*prefab);
  _currentLevel = go->GetComponent<Level>();
  if (!_currentLevel) TovmarLogger::LogError("level template \"" + prefab->name + "\" has no Level at its root");
  _currentLevelIdx = levelIdx;

  auto& preferences = Platform::Services::Preferences();
  preferences.SetInt(CurrentLevelIndexKey, levelIdx);
  Platform::Services::Flush();
}

void LevelManager::RestartCurrentLevel() {
  // Stops a delayed finish still waiting on this component, which would otherwise end the freshly
  // loaded level.
  StopAllCoroutines();
  // Goes by index and not by template, so past the fixed order a restart draws again and may bring
  // another level.
  LoadLevel(_currentLevelIdx);
}

void LevelManager::LoadNextLevel() {
  auto& preferences = Platform::Services::Preferences();
  // Counts on from the stored values, not from the fields. Stored number 5 and index 4 become 6
  // and 5, and both are flushed before the load, so a run that ends during loading resumes at the
  // new level.
  _displayingLevelIdx = Incremented(preferences.GetInt(DisplayingLevelKey, 1));
  preferences.SetInt(DisplayingLevelKey, _displayingLevelIdx);
  const int next = Incremented(preferences.GetInt(CurrentLevelIndexKey, 0));
  preferences.SetInt(CurrentLevelIndexKey, next);
  Platform::Services::Flush();
  LoadLevel(next);
}

void LevelManager::StartCurrentLevelBeforeSuccess() {
  Level* level = _currentLevel.get();
  // A repeated call raises nothing, and a level without this phase keeps its state.
  if (!level || level->state == Level::State::BeforeSuccess || !level->hasLevelBeforeSuccess) return;
  level->state = Level::State::BeforeSuccess;
  LevelEvents::Raise(level->levelEvents.onLevelBeforeSuccess);
}

void LevelManager::StartCurrentLevelBeforeFail() {
  Level* level = _currentLevel.get();
  if (!level || level->state == Level::State::BeforeFail || !level->hasLevelBeforeFail) return;
  level->state = Level::State::BeforeFail;
  LevelEvents::Raise(level->levelEvents.onLevelBeforeFail);
}

void LevelManager::SuccessCurrentLevel() {
  Level* level = _currentLevel.get();
  if (!level || level->state == Level::State::Succeed) return;
  level->state = Level::State::Succeed;
  LevelEvents::Raise(level->levelEvents.onLevelSuccess);
}

void LevelManager::FailCurrentLevel() {
  Level* level = _currentLevel.get();
  if (!level || level->state == Level::State::Failed) return;
  level->state = Level::State::Failed;
  LevelEvents::Raise(level->levelEvents.onLevelFail);
}

Platform::Routine LevelManager::FinishLevelAfter(float delay, Level::State newState) {
  co_await Platform::WaitForSeconds(delay);
  // Looked up after the wait, not before, because the level may have been replaced or destroyed in
  // the meantime.
  Level* level = _currentLevel.get();
  if (!level) co_return;
  level->state = newState;
  if (newState == Level::State::Failed) LevelEvents::Raise(level->levelEvents.onLevelFail);
  if (newState == Level::State::Succeed) LevelEvents::Raise(level->levelEvents.onLevelSuccess);
}

}  // namespace TovmarGame::Managers
