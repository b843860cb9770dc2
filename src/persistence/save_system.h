#pragma once
// Typed progress values in the preference store under an id with a type
// suffix: a float "degree" under id + "price", an int "unit" under
// id + "unit" (so "diamond" is stored as diamondprice, the Speed upgrade's
// step as Speedunit, pipe 7's coin as "added items 7unit"). Every write
// flushes the store, so it survives a crash right after.
//
// Owns nothing (every call goes to the store). Listens to and raises nothing.
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace Game::Scripts::Play {

class SaveSystem : public TovmarGame::Singleton<SaveSystem> {
 public:
  static constexpr std::string_view FloatSuffix = "price";
  static constexpr std::string_view UnitSuffix = "unit";


  float GetFloatDegree(std::string_view id) const;
  void SetFloatDegree(std::string_view id, float value);
  int GetUnitDegree(std::string_view id) const;
  void SetUnitDegree(std::string_view id, int value);
};

}  // namespace Game::Scripts::Play
