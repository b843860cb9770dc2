/*
 * Reads the stack values from the game settings asset and corrects them on each call, keeping only
 * the log flags between calls. Without an asset the struct's defaults are returned.
 */
#include "shop/stack_settings.h"

#include <string>

#include "levels/game_settings.h"
#include "platform/core/log.h"

namespace Game::Scripts::Play {

namespace {

// Each complaint once a run: these are read for every unit that moves.
void SayOnce(bool& said, const std::string& text) {
  // One flag stands for one kind of complaint, so a second bad value of the same kind is corrected
  // silently.
  if (said) return;
  said = true;
  Platform::Log::Warning("shop: " + text);
}

}  // namespace

StackSettings StackSettings::Current() {
  static bool saidMissing = false, saidFactor = false, saidMax = false, saidInterval = false;
  StackSettings s;
  const auto* asset = TovmarGame::Settings::GameSettings::Current();
  if (!asset) {
    SayOnce(saidMissing, "no game settings asset; stacks hold nothing");
    return s;
  }
  s.stackMultiplyFactor = asset->stackMultiplyFactor;
  s.maxCoinCountOnStack = asset->maxCoinCountOnStack;
  s.coinButtonHoldRepeatTime = asset->coinButtonHoldRepeatTime;
  s.coinButtonHoldRepeatTimeDecreaseRatio = asset->coinButtonHoldRepeatTimeDecreaseRatio;
  if (s.stackMultiplyFactor < 1) {
    SayOnce(saidFactor, "stackMultiplyFactor " + std::to_string(s.stackMultiplyFactor) +
                            " is below 1; every unit shows a coin");
    s.stackMultiplyFactor = 1;
  }
  if (s.maxCoinCountOnStack < 0) {
    SayOnce(saidMax, "maxCoinCountOnStack " + std::to_string(s.maxCoinCountOnStack) + " is negative; stacks hold 0");
    s.maxCoinCountOnStack = 0;
  }
  // Must come before the ratio check: an interval of -1 with a ratio of 0.2 ends as 0 and 0, while
  // the other order would leave the ratio at -1.
  if (s.coinButtonHoldRepeatTime < 0) s.coinButtonHoldRepeatTime = 0;
  // The ratio is compared as a time, not a fraction: 0.5 against a first interval of 0.3 becomes
  // 0.3.
  if (s.coinButtonHoldRepeatTimeDecreaseRatio > s.coinButtonHoldRepeatTime) {
    SayOnce(saidInterval, "coinButtonHoldRepeatTimeDecreaseRatio is above coinButtonHoldRepeatTime; "
                          "a held stack keeps the first interval");
    s.coinButtonHoldRepeatTimeDecreaseRatio = s.coinButtonHoldRepeatTime;
  }
  return s;
}

}  // namespace Game::Scripts::Play
