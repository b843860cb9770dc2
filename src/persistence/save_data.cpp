#include "persistence/save_data.h"

#include "platform/services/progress_stores.h"

namespace Game::Scripts::Play {

void SaveData::SetDate(std::string_view dateTimeKey, Platform::DateTime dateTime) {
  Platform::Services::Saves().Save(dateTimeKey, Platform::SaveValue(dateTime));
}

Platform::DateTime SaveData::GetDate(std::string_view dateTimeKey, Platform::DateTime dateTime) const {
  return Platform::Services::Saves().Load<Platform::DateTime>(dateTimeKey, dateTime);
}

void SaveData::SetCurrencyCount(CurrencyType currencyType, int amount) {
  Platform::Services::Saves().Save(CurrencyTypeName(currencyType), Platform::SaveValue(amount));
}

int SaveData::GetCurrencyCount(CurrencyType currencyType, int amount) const {
  return Platform::Services::Saves().Load<int>(CurrencyTypeName(currencyType), amount);
}

void SaveData::SetCameraOffset(std::string_view cameraID, Platform::Vector3 offset) {
  Platform::Services::Saves().Save(cameraID, Platform::SaveValue(offset));
}

Platform::Vector3 SaveData::GetCameraOffset(std::string_view cameraID, Platform::Vector3 offset) const {
  return Platform::Services::Saves().Load<Platform::Vector3>(cameraID, offset);
}

}  // namespace Game::Scripts::Play
