// Remote values reach the game from a file anyone can edit. Every key must
// take any text, any JSON value and any whole file without crashing: a value
// it cannot use falls back to the built-in default.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/remote_config.h"
#include "remote/remote_records.h"
#include "remote/remote_variable_manager.h"

namespace {

using namespace TovmarGame::Managers;

// Every key the game reads, so that each record reader and each scalar getter
// sees the input as its own value.
constexpr std::string_view kKeys[] = {
    RemoteVariableManager::RewardedPopUpPeriodTimeAndWaitingDurationKey,
    RemoteVariableManager::InterDurationsKey,
    RemoteVariableManager::InterIsActivateKey,
    RemoteVariableManager::BannerIsActivateKey,
    RemoteVariableManager::RateUsPopUpShowTimeKey,
    RemoteVariableManager::CoinOfferButtonWaitingDurationKey,
    RemoteVariableManager::OfflineEarningInvalidHourKey,
    RemoteVariableManager::ShowCoinPopUpOnceKey,
    RemoteVariableManager::CoinOfferStartedLevelKey,
    RemoteVariableManager::CoinProbability,
    RemoteVariableManager::SuperiorCoinDurationKey,
    RemoteVariableManager::RandomCoinSpawnDurationKey,
    RemoteVariableManager::ColumnDurationKey,
    RemoteVariableManager::DoubleKnifeTimeKey,
    RemoteVariableManager::OfflineEarningShowDurationKey,
    RemoteVariableManager::LotteryPriceMultiplyKey,
    RemoteVariableManager::TimeShowTheSecondSceneTutorialKey,
    RemoteVariableManager::VipCustomerProbabilityKey,
    RemoteVariableManager::DefaultCurrencyCountKey,
    RemoteVariableManager::StartDollarAmountForSecondSceneKey,
};

void ReadAllFrom(const nlohmann::json& object) {
  // Bytes that are not UTF-8 never reach here as values (a file holding
  // them does not parse): the whole-file pass below covers that case.
  Platform::RemoteConfig config;
  config.LoadText(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  RemoteVariableManager manager;
  manager.ReadAll(config);
}

void ParseEveryRecord(std::string_view text) {
  (void)ParseRecord<PopUpOffer>(text);
  (void)ParseRecord<Period>(text);
  (void)ParseRecord<Probability>(text);
  (void)ParseRecord<DoubleKnifeTime>(text);
  (void)ParseRecord<VipCustomerProbability>(text);
  (void)ParseRecord<DefaultCurrencyCount>(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Platform::Log::SetEchoEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The input as a whole remote_config.json.
  {
    Platform::RemoteConfig config;
    config.LoadText(text);
    RemoteVariableManager manager;
    manager.ReadAll(config);
  }

  // The input as the JSON text of one value, under every key at once.
  ParseEveryRecord(text);
  nlohmann::json asText = nlohmann::json::object();
  for (std::string_view key : kKeys) asText[std::string(key)] = text;
  ReadAllFrom(asText);

  // And, when it parses, as the JSON value itself (numbers, booleans, arrays).
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_discarded()) {
    nlohmann::json asValue = nlohmann::json::object();
    for (std::string_view key : kKeys) asValue[std::string(key)] = value;
    ReadAllFrom(asValue);
  }
  Platform::Log::Clear();
  return 0;
}
