/*
 * Gets a customer kind's text from the shared enum reflection helper.
 */
#include "shop/customer_type.h"

#include "framework/utilities/enum_reflection.h"

namespace Game::Scripts::Play {

std::string CustomerTypeName(CustomerType type) { return TovmarGame::Utilities::EnumText(type); }

}  // namespace Game::Scripts::Play
