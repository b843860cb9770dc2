#pragma once
// Whether an upgrade may be bought now (a limit not yet reached, a free
// slot on the grid). A buyer asks the one on its own scene object.
namespace Game::Scripts::Play {

class IConditional {
 public:
  virtual ~IConditional() = default;
  virtual bool CheckCondition() = 0;
  // False while the saved state the condition stands on is not back yet
  // (start-up): the buyer neither sells nor shows the upgrade as blocked.
  virtual bool IsReady() { return true; }
};

}  // namespace Game::Scripts::Play
