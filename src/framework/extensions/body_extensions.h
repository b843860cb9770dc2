/*
 * Edits the constraint flags through the body's constraints() and SetConstraints(), keeping no
 * state here, so each call acts on whatever flags the body holds at that moment.
 */
#pragma once
// Freeze flags of a physics body, added, set or removed.
#include "platform/physics/rigidbody.h"

namespace TovmarGame::Utilities::Extensions {

class BodyExtensions {
 public:
  static void FreezeConstraints(Platform::Rigidbody& body, Platform::RigidbodyConstraints flags) {
    body.SetConstraints(body.constraints() | flags);
  }
  static void FreezeConstraintsOnly(Platform::Rigidbody& body, Platform::RigidbodyConstraints flags) {
    body.SetConstraints(flags);
  }
  static void UnfreezeConstraints(Platform::Rigidbody& body, Platform::RigidbodyConstraints flags) {
    // The unsigned form lets ~flags clear just those bits; flags that were not set stay unset.
    const auto all = static_cast<uint32_t>(body.constraints());
    body.SetConstraints(static_cast<Platform::RigidbodyConstraints>(all & ~static_cast<uint32_t>(flags)));
  }
};

}  // namespace TovmarGame::Utilities::Extensions
