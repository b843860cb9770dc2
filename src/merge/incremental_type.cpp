/*
 * Delegates the type's text to the shared EnumText helper, keeping no name table here.
 */
#include "merge/incremental_type.h"

#include "framework/utilities/enum_reflection.h"

namespace Game::Scripts::Play {

std::string IncrementalTypeName(IncrementalType type) { return TovmarGame::Utilities::EnumText(type); }

}  // namespace Game::Scripts::Play
