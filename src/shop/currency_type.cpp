/*
 * Turns a denomination into its enumerator's text through the shared enum helper.
 */
#include "shop/currency_type.h"

#include "framework/utilities/enum_reflection.h"

namespace Game::Scripts::Play {

std::string CurrencyTypeName(CurrencyType type) { return TovmarGame::Utilities::EnumText(type); }

}  // namespace Game::Scripts::Play
