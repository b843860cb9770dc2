#pragma once
// The kinds the idle definitions are built from.
namespace TovmarGame::IdleSystem {

enum class RequirementType { Currency = 0, Producer = 1, Upgrade = 2 };
enum class RequirementOperand { And = 0, Or = 1 };
enum class UpgradeType { Currency = 0, Producer = 1 };
enum class Operation { Add = 0, Multiply = 1 };

}  // namespace TovmarGame::IdleSystem
