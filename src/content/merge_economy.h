#pragma once
// The prices of the cutting scene's growing-price buttons, chosen once.
// Each price is floor(expoRatio * s(s+1)/2 + baseValue + s * increaseAmount)
// after s purchases.
//
// The climb they make, with the coin values of CoinLooks (a level-0 coin
// pays 1, each level about four times the one below) and a pipe giving a
// coin every few seconds at the knife's resting pace:
//  - A first run starts with 29 money: the first coin costs 10 and the
//    second 13, so a new player buys two at once and the third (16) after
//    half a minute of tapping.
//  - The first merge costs 20: with three level-0 pipes it comes a minute
//    or so after the third coin. Merges then grow gently (28, 37, 47 ...)
//    while each merged level pays about four times more.
//  - Coins keep a small triangle: a level-L coin takes 3^L level-0 coins,
//    so their price must not outrun what the merged levels pay. A steeper
//    one stalled the greedy bot at level 4 after an hour; this one reaches
//    level 5 in an hour (level 3 in six minutes, level 4 in fifteen).
//  - The eleven knife-speed steps go from 40 to 1440: the knife speeds up
//    every pipe at once, so they are spread over the first quarter hour.
//  - The nine platform expansions (a 3 x 3 grid growing to 12 x 12) cost
//    150, 800, 1850 ... 16550: each one adds a whole row and column of
//    slots, so it waits until the first merged levels pay.
namespace Content::MergeEconomy {

struct Prices {
  int baseValue;
  float increaseAmount;
  float expoRatio;
};

inline constexpr Prices kSpeed{40, 30, 20};
inline constexpr Prices kAddCoin{10, 3, 0.1f};
inline constexpr Prices kExpandPlatform{150, 250, 400};
inline constexpr Prices kMerge{20, 8, 0.5f};

}  // namespace Content::MergeEconomy
