#pragma once
// Turning a placement toward or away from a target, and finding objects by
// name below a placement.
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace TovmarGame::Utilities::Extensions {

class PlacementExtensions {
 public:
  static void LookAt(Platform::Transform& self, const Platform::GameObject& target);

  // Facing from self toward the target; the current rotation when they meet.
  static Platform::Quaternion GetLookAtRotation(const Platform::Transform& self, const Platform::Vector3& target);
  static Platform::Quaternion GetLookAtRotation(const Platform::Transform& self, const Platform::Transform& target);
  static Platform::Quaternion GetLookAtRotation(const Platform::Transform& self, const Platform::GameObject& target);

  // Facing from the target toward self, that is away from the target.
  static Platform::Quaternion GetLookAwayFromRotation(const Platform::Transform& self,
                                                      const Platform::Vector3& target);
  static Platform::Quaternion GetLookAwayFromRotation(const Platform::Transform& self,
                                                      const Platform::Transform& target);
  static Platform::Quaternion GetLookAwayFromRotation(const Platform::Transform& self,
                                                      const Platform::GameObject& target);
  static void LookAwayFrom(Platform::Transform& self, const Platform::Vector3& target);
  static void LookAwayFrom(Platform::Transform& self, const Platform::Transform& target);
  static void LookAwayFrom(Platform::Transform& self, const Platform::GameObject& target);

  // Breadth-first: aParent itself, then its children in order, level by level.
  static Platform::Transform* FindDeepComponentInChildren(Platform::Transform* aParent, std::string_view aName);
  // Per direct child: the child itself when named so, else the first match
  // below it; at most one per child.
  static std::vector<Platform::Transform*> FindDeepComponentsInChildren(Platform::Transform* parent,
                                                                        std::string_view childName);
  static std::vector<Platform::Transform*> GetChildren(Platform::Transform* parent);
};

}  // namespace TovmarGame::Utilities::Extensions
