#pragma once
// The component at the root of every level template. Moves through its
// states as the level flow goes and announces each change on its channels.
//
// Owns: its state. Listens to: the first touch (through a listener of the
// input manager's channel, bound in the scene). Raises: onLevelLoad when it
// starts, onLevelStart on the first touch; the other channels are raised by
// the level manager's state changes.
#include "cutting/rope_controller.h"
#include "levels/level_events.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace TovmarGame::Managers {

class Level : public Platform::Component {
 public:
  enum class State {
    NotLoaded = 0,
    Loaded = 1,
    Started = 2,
    BeforeSuccess = 3,
    Succeed = 4,
    BeforeFail = 5,
    Failed = 6,
  };

  LevelEvents levelEvents;
  bool hasLevelBeforeSuccess = true;
  bool hasLevelBeforeFail = true;
  State state = State::NotLoaded;
  // The level's rope line: the money account reads its last earnings for
  // the lottery prize. The shop's price setter joins it here.
  Platform::Ref<Game::Scripts::Play::RopeController> ropeController;

  bool IsFinished() const {
    return state == State::BeforeSuccess || state == State::Succeed || state == State::BeforeFail ||
           state == State::Failed;
  }

  void Start() override;
  void OnFirstTouch();
  void OnLevelBeforeSuccess();
  void OnLevelBeforeFail();
};

const char* ToString(Level::State state);

}  // namespace TovmarGame::Managers
