#pragma once
// A shop customer's kind. The values also index the VIP probability list.
#include <cstdint>
#include <string>

namespace Game::Scripts::Play {

enum class CustomerType : int32_t {
  Default = 0,
  Vip = 1,
};

std::string CustomerTypeName(CustomerType type);

}  // namespace Game::Scripts::Play
