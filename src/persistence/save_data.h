#pragma once
// Typed entries of the keyed save file (its default file): date-times under
// a given key, shop stack counts under the denomination's name, camera
// offsets under the camera's name. Each write commits at once.
//
// Owns nothing (every call goes to the save file). Listens to and raises
// nothing.
#include <string_view>

#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/services/save_file.h"
#include "shop/currency_type.h"

namespace Game::Scripts::Play {

class SaveData : public TovmarGame::Singleton<SaveData> {
 public:
  void SetDate(std::string_view dateTimeKey, Platform::DateTime dateTime);
  Platform::DateTime GetDate(std::string_view dateTimeKey, Platform::DateTime dateTime) const;

  void SetCurrencyCount(CurrencyType currencyType, int amount);
  int GetCurrencyCount(CurrencyType currencyType, int amount) const;

  void SetCameraOffset(std::string_view cameraID, Platform::Vector3 offset);
  Platform::Vector3 GetCameraOffset(std::string_view cameraID, Platform::Vector3 offset) const;
};

}  // namespace Game::Scripts::Play
