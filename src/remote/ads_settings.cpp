/*
 * Maps a displayed level to its attribution token and checks a token's form. Register ties the
 * type name to FromJson, which fills the values; the lookup does not validate, so callers check
 * the token before sending it.
 */
#include "remote/ads_settings.h"

#include <algorithm>

#include "levels/settings_json.h"
#include "platform/scenes/resource_store.h"

namespace TovmarGame::Settings {

const std::string& AdsSettings::TokenForLevel(int displayingLevel) const {
  // Only exact levels match: 20 gives level20Token, while 19, 21 and 50 give commonLevelToken.
  switch (displayingLevel) {
    case 10: return level10Token;
    case 20: return level20Token;
    case 30: return level30Token;
    case 40: return level40Token;
    default: return commonLevelToken;
  }
}

std::unique_ptr<Platform::SettingsAsset> AdsSettings::FromJson(const nlohmann::json& j) {
  auto s = std::make_unique<AdsSettings>();
  using Json::Read;
  Read(j, "level10Token", s->level10Token);
  Read(j, "level20Token", s->level20Token);
  Read(j, "level30Token", s->level30Token);
  Read(j, "level40Token", s->level40Token);
  Read(j, "commonLevelToken", s->commonLevelToken);
  return s;
}

void AdsSettings::Register(Platform::ResourceStore& store) { store.RegisterSettingsType("AdsSettings", FromJson); }

bool IsAttributionToken(const std::string& token) {
  // Plain character ranges keep the check independent of the locale.
  return token.size() == 6 && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

}  // namespace TovmarGame::Settings
