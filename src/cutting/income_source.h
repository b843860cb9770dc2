#pragma once
// Where a rise of the money comes from. An earner names its source around
// its ChangeDiamondAmount call; the account then reports the rise per
// source (DiamondController::OnIncome), splitting a doubled payment into
// the earner's half and the boost's half. The balance report reads this;
// the game itself never branches on it.
#include <array>
#include <string_view>

namespace Game::Scripts::Play {

enum class IncomeSource { CutCoins, Customers, Offline, Lottery, Boosts, Other };

inline constexpr std::array<IncomeSource, 6> kIncomeSources{IncomeSource::CutCoins, IncomeSource::Customers,
                                                            IncomeSource::Offline,  IncomeSource::Lottery,
                                                            IncomeSource::Boosts,   IncomeSource::Other};

constexpr std::string_view IncomeSourceName(IncomeSource source) {
  switch (source) {
    case IncomeSource::CutCoins: return "cutCoins";
    case IncomeSource::Customers: return "customers";
    case IncomeSource::Offline: return "offline";
    case IncomeSource::Lottery: return "lottery";
    case IncomeSource::Boosts: return "boosts";
    case IncomeSource::Other: return "other";
  }
  return "other";
}

struct NamedIncome {
  IncomeSource source = IncomeSource::Other;
  float boostShare = 0;
};

// Names the source of every money change made while it lives; an inner
// scope hides an outer one until it ends. `boostShare` is the part of the
// amount that a boost of the earner's own added (the first-column boost
// doubles a coin before it is paid: half of it).
class IncomeScope {
 public:
  explicit IncomeScope(IncomeSource source, float boostShare = 0) : previous_(current_) {
    current_ = {source, boostShare};
  }
  ~IncomeScope() { current_ = previous_; }
  IncomeScope(const IncomeScope&) = delete;
  IncomeScope& operator=(const IncomeScope&) = delete;

  static NamedIncome Current() { return current_; }

 private:
  NamedIncome previous_;
  static inline NamedIncome current_{};
};

}  // namespace Game::Scripts::Play
