#include "persistence/save_data.h"

#include <string>

#include "framework/utilities/enum_reflection.h"
#include "platform/services/progress_stores.h"

namespace Game::Scripts::Play {

void SaveData::SetDate(std::string_view dateTimeKey, Platform::DateTime dateTime) {
  Platform::Services::Saves().Save(dateTimeKey, Platform::SaveValue(dateTime));
}

Platform::DateTime SaveData::GetDate(std::string_view dateTimeKey, Platform::DateTime dateTime) const {
  return Platform::Services::Saves().Load<Platform::DateTime>(dateTimeKey, dateTime);
}

// A stack's count is saved with every delivery: its key is a view of the
// member's name, built as text only for a value that names no member.
void SaveData::SetCurrencyCount(CurrencyType currencyType, int amount) {
  const std::string_view member = TovmarGame::Utilities::EnumName(currencyType);
  const std::string digits = member.empty() ? CurrencyTypeName(currencyType) : std::string();
  Platform::Services::Saves().Save(member.empty() ? std::string_view(digits) : member, Platform::SaveValue(amount));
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
