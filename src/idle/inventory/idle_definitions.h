#pragma once
// The definitions a walk-and-carry idle game is made of: currencies (each
// with the item the player carries), producers, storages and upgrades, and
// the requirements that unlock them. They are assets: made once per run
// (by the catalogue, or by a test), referred to by pointer and never freed
// while the run lives. `isUnlocked` is the only field that changes, and it
// only ever becomes true.
#include <string>
#include <vector>

#include "idle/inventory/idle_enums.h"
#include "platform/core/math.h"

namespace Platform {
struct Template;
}

namespace TovmarGame::IdleSystem {

class Currency;
class Producer;
class Upgrade;

// A picture: a sprite name the UI knows ("circle") in a colour.
struct Sprite {
  std::string name;
  Platform::Color color = Platform::Color::White();
};

class IdleItem {
 public:
  virtual ~IdleItem() = default;
  std::string name;  // the asset's name: how saves refer to it
  Sprite sprite;
  std::string title;
};

struct CurrencyTuple {
  Currency* currency = nullptr;
  float amount = 0;
  // "3 Woods"
  std::string ToString() const;
};

struct ProducerTuple {
  Producer* producer = nullptr;
  int amount = 0;  // not used by the checks
};

struct Requirement {
  RequirementType requirementType = RequirementType::Currency;
  CurrencyTuple unlockAmount;
  ProducerTuple unlockProducer;
  Upgrade* unlockUpgrade = nullptr;
};

struct RequirementGroup {
  RequirementOperand groupOperand = RequirementOperand::And;
  std::vector<Requirement> requirements;
};

class UnlockableItem : public IdleItem {
 public:
  bool isUnlocked = false;
  std::vector<RequirementGroup> requirementGroups;
};

class Currency : public IdleItem {
 public:
  // The item of this currency that lies in the world and is carried.
  const Platform::Template* resourceItem = nullptr;
};

class Storage : public UnlockableItem {
 public:
  int maxStackAmount = 10;  // most items a storage of this kind holds
};

class Producer : public UnlockableItem {
 public:
  CurrencyTuple cost;
  CurrencyTuple yield;  // what one cycle makes
  Storage* storage = nullptr;
  float perTime = 1;    // seconds per cycle
  const Platform::Template* prefab = nullptr;  // the building
};

struct UpgradePerk {
  UpgradeType type = UpgradeType::Producer;  // descriptive: the targets decide
  Producer* targetProducer = nullptr;
  Currency* targetCurrency = nullptr;
  Operation operation = Operation::Add;
  float amount = 0;
};

class Upgrade : public UnlockableItem {
 public:
  CurrencyTuple cost;
  std::vector<UpgradePerk> upgradePerks;
};

}  // namespace TovmarGame::IdleSystem
