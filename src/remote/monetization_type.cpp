/*
 * Turns an enumeration value into text through the enum reflection helper.
 */
#include "remote/monetization_type.h"

#include "framework/utilities/enum_reflection.h"

namespace TovmarGame::Managers {

std::string MonetizationTypeName(MonetizationType type) { return Utilities::EnumText(type); }

}  // namespace TovmarGame::Managers
