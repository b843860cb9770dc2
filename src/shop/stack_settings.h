#pragma once
// The shop's four tuning values from the game settings asset, read where
// they are used (the asset may be swapped at run time), with values that
// cannot work replaced and said once in the log: a stack multiply factor
// below 1 shows a coin object for every unit (a factor of 0 would divide
// by zero), a negative maximum holds nothing, and a shortest hold interval
// above the first one is the first one.
namespace Game::Scripts::Play {

struct StackSettings {
  int stackMultiplyFactor = 1;
  int maxCoinCountOnStack = 0;
  float coinButtonHoldRepeatTime = 0;
  float coinButtonHoldRepeatTimeDecreaseRatio = 0;

  static StackSettings Current();
};

}  // namespace Game::Scripts::Play
