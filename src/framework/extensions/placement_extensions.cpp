/*
 * Computes rotations that face toward or away from a point, and searches a transform hierarchy by
 * object name. The overloads taking a Transform or GameObject reduce the target to its position
 * and forward to the Vector3 form, which builds the rotation in LookRotation. Only LookAt and
 * LookAwayFrom change the transform; the Get functions just return a rotation.
 */
#include "framework/extensions/placement_extensions.h"

#include <cmath>
#include <deque>

namespace TovmarGame::Utilities::Extensions {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

namespace {
// The rotation whose forward axis is dir, up leaning to the world up; the
// same basis as Transform::LookAt.
Quaternion LookRotation(const Vector3& dir, const Quaternion& fallback) {
  // Normalizing a near-zero vector would divide by almost nothing, so coinciding points give the
  // fallback, which the callers set to the current rotation.
  if (glm::length(dir) < 1e-6f) return fallback;
  const Vector3 forward = glm::normalize(dir);
  // A direction almost parallel to the up axis leaves no usable sideways axis, so looking straight
  // up or down takes the world forward as up instead.
  const Vector3 up = std::fabs(glm::dot(forward, Platform::kUp)) > 0.9999f ? Platform::kForward : Platform::kUp;
  return glm::quatLookAtLH(forward, up);
}
}  // namespace

void PlacementExtensions::LookAt(Transform& self, const GameObject& target) {
  self.LookAt(target.transform()->position());
}

Quaternion PlacementExtensions::GetLookAtRotation(const Transform& self, const Vector3& target) {
  return LookRotation(target - self.position(), self.rotation());
}
Quaternion PlacementExtensions::GetLookAtRotation(const Transform& self, const Transform& target) {
  return GetLookAtRotation(self, target.position());
}
Quaternion PlacementExtensions::GetLookAtRotation(const Transform& self, const GameObject& target) {
  return GetLookAtRotation(self, target.transform()->position());
}

Quaternion PlacementExtensions::GetLookAwayFromRotation(const Transform& self, const Vector3& target) {
  return LookRotation(self.position() - target, self.rotation());
}
Quaternion PlacementExtensions::GetLookAwayFromRotation(const Transform& self, const Transform& target) {
  return GetLookAwayFromRotation(self, target.position());
}
Quaternion PlacementExtensions::GetLookAwayFromRotation(const Transform& self, const GameObject& target) {
  return GetLookAwayFromRotation(self, target.transform()->position());
}
void PlacementExtensions::LookAwayFrom(Transform& self, const Vector3& target) {
  self.SetRotation(GetLookAwayFromRotation(self, target));
}
void PlacementExtensions::LookAwayFrom(Transform& self, const Transform& target) {
  LookAwayFrom(self, target.position());
}
void PlacementExtensions::LookAwayFrom(Transform& self, const GameObject& target) {
  LookAwayFrom(self, target.transform()->position());
}

Transform* PlacementExtensions::FindDeepComponentInChildren(Transform* aParent, std::string_view aName) {
  if (!aParent) return nullptr;
  std::deque<Transform*> queue{aParent};
  while (!queue.empty()) {
    Transform* t = queue.front();
    queue.pop_front();
    // Tested on leaving the queue, so a shallower match wins: a direct child with the name is
    // found before a grandchild under an earlier sibling.
    if (t->gameObject()->name() == aName) return t;
    for (Transform* child : t->children()) queue.push_back(child);
  }
  return nullptr;
}

std::vector<Transform*> PlacementExtensions::FindDeepComponentsInChildren(Transform* parent,
                                                                          std::string_view childName) {
  std::vector<Transform*> found;
  if (!parent) return found;
  // Each child starts its own search, so parent itself is never tested and the results follow
  // child order.
  for (Transform* child : parent->children())
    if (Transform* match = FindDeepComponentInChildren(child, childName)) found.push_back(match);
  return found;
}

std::vector<Transform*> PlacementExtensions::GetChildren(Transform* parent) {
  return parent ? parent->children() : std::vector<Transform*>{};
}

}  // namespace TovmarGame::Utilities::Extensions
