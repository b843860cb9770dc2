/*
 * Checks a Camera's conversions between world, screen and viewport space, its picking rays, and
 * the choice of the main camera. The fixture fixes the screen at 540 by 960, and the expected
 * pixel values depend on that size. The conversions are tested against known points first and then
 * against each other, by sending screen points out to the world and back under several poses.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"

namespace Platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(540, 960); }
  // The default tag is the one Camera::main() prefers; pass another to get an ordinary camera.
  Camera* MakeCamera(const Vector3& pos, const Vector3& euler, std::string tag = "MainCamera") {
    GameObject* go = CreateGameObject("cam");
    go->SetTag(std::move(tag));
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
  Engine engine;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, AxesFollowTheLeftHandedConvention) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  const Vector3 ahead = cam->WorldToScreenPoint({0, 0, 5});
  // A point straight ahead lands at the screen centre, 540 / 2 and 960 / 2, and z carries its
  // distance in front of the camera.
  ExpectNear(ahead, {270, 480, 5}, 1e-3f);
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 5}).x, 270);  // +x to the right
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 5}).y, 480);  // +y up, origin bottom left
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);   // behind
  // The top edge of the view sits at half the vertical field of view.
  const float top = 5 * std::tan(glm::radians(30.0f));
  // Here top is about 2.89, and the 30 degrees rely on a new camera having a 60 degree vertical
  // field of view.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 5}).y, 960, 1e-2f);
}

struct Pose {
  Vector3 position;
  Vector3 euler;
};

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{3, 7, -12}, {35, -20, 0}}, {{-5, 2, 4}, {10, 170, 15}}};
  const Vector3 screens[] = {{0, 0, 1}, {540, 960, 2.5f}, {270, 480, 10}, {13, 900, 40}};
  for (const Pose& pose : poses) {
    Camera* cam = MakeCamera(pose.position, pose.euler);
    for (const Vector3& s : screens) {
      const Vector3 world = cam->ScreenToWorldPoint(s);
      // The tolerance grows with depth, as rounding does: 0.005 at depth 2.5 and 0.08 at depth 40.
      ExpectNear(cam->WorldToScreenPoint(world), s, 2e-3f * std::max(1.0f, s.z));
      // The picking ray through that pixel passes through the point.
      const Ray ray = cam->ScreenPointToRay(s);
      const Vector3 toPoint = world - ray.origin;
      const float along = glm::dot(toPoint, ray.direction);
      EXPECT_GT(along, 0);
      // Removing the part along the ray leaves the sideways distance from the ray to the point,
      // which should be nearly zero.
      EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 1e-3f * s.z);
      EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
      // Rays start on the near plane, not at the camera's position.
      EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
      // Viewport points are screen points in 0..1.
      ExpectNear(cam->ViewportToWorldPoint({s.x / 540, s.y / 960, s.z}), world, 1e-3f * s.z);
    }
    cam->gameObject()->SetActive(false);
  }
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::main(), tagged);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  // Disabling the component rules a camera out as well as deactivating its object does, which
  // leaves no candidate.
  plain->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace Platform
