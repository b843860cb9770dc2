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
#include "levels/player.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "shop/customer_price_setter.h"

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
  // the lottery prize, the shop's price setter for its customers' prices.
  Platform::Ref<Game::Scripts::Play::RopeController> ropeController;
  Platform::Ref<Game::Scripts::Play::CustomerPriceSetter> customerPriceSetter;

  // The first player component among the level's children, found when the
  // level starts (null when it carries none).
  Player* player() const { return _player.get(); }

  bool IsFinished() const {
    return state == State::BeforeSuccess || state == State::Succeed || state == State::BeforeFail ||
           state == State::Failed;
  }

  void Start() override;
  void OnFirstTouch();
  void OnLevelBeforeSuccess();
  void OnLevelBeforeFail();

 private:
  Platform::Ref<Player> _player;
};

const char* ToString(Level::State state);

}  // namespace TovmarGame::Managers
