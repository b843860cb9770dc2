#include "content/camera_rig.h"

#include <string>

#include "content/camera_framing.h"
#include "content/cutting_line.h"
#include "content/palette.h"
#include "content/shop_layout.h"
#include "cutting/camera_control.h"
#include "cutting/vistacam_shake.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/camera_brain.h"
#include "platform/render/virtual_camera.h"

namespace Content {

using Platform::GameObject;

namespace {
// Both views look along the world's -z at the line and the shop.
constexpr float kFacingYaw = 180.0f;
constexpr float kNearClip = 0.05f;

// Each view follows a body placed where the view stands, at no offset: the
// follow offset is then free for the developer panel to tune (and saved
// offsets to come back) without fighting the framing, which moves the body.
void Follow(Platform::Scene& scene, Platform::VirtualCamera* view, const char* bodyName) {
  Platform::GameObject* body = scene.CreateGameObject(bodyName);
  body->transform()->SetPosition(view->transform()->position());
  view->follow = body;
  view->followOffset = {0, 0, 0};
}
}  // namespace

CameraRig BuildCameraRig(Platform::Scene& scene) {
  Platform::GameObject* main = scene.CreateGameObject("MainCamera");
  main->SetTag("MainCamera");
  main->transform()->SetEulerAngles({0, kFacingYaw, 0});
  auto* camera = main->AddComponent<Platform::Camera>();
  camera->backgroundColor = Palette::kBackdrop;
  camera->nearClipPlane = kNearClip;
  main->AddComponent<Platform::CameraBrain>()->defaultBlendTime = kCameraBlendSeconds;

  CameraRig rig;
  GameObject* sizes = scene.CreateGameObject("CuttingCameras");
  for (int k = 0; k < kPlatformSizes; ++k) {
    const int columns = kGridStartStep + k;
    GameObject* go = scene.CreateGameObject("CuttingCamera" + std::to_string(columns), sizes->transform());
    go->transform()->SetEulerAngles({0, kFacingYaw, 0});
    auto* view = go->AddComponent<Platform::VirtualCamera>();
    view->priority = kWaitingCameraPriority;
    view->fieldOfView = camera->fieldOfView;
    Follow(scene, view, ("CuttingCameraBody" + std::to_string(columns)).c_str());
    go->AddComponent<CameraFraming>()->columns = columns;
    rig.sizes.push_back(view);
  }
  rig.cutting = rig.sizes.front();
  // The shake has the first size's camera: nothing in the game shakes it.
  rig.cutting->gameObject()->AddComponent<Game::Scripts::Play::VistacamShake>();

  Platform::GameObject* shop = scene.CreateGameObject("ShopCamera");
  shop->transform()->SetPosition(ShopLayout::ToWorld(ShopLayout::kCameraPoint));
  shop->transform()->SetEulerAngles({ShopLayout::kCameraPitch, kFacingYaw, 0});
  rig.shop = shop->AddComponent<Platform::VirtualCamera>();
  rig.shop->priority = Game::Scripts::Play::CameraControl::BottomHiddenPriority;
  rig.shop->fieldOfView = camera->fieldOfView;
  Follow(scene, rig.shop, "ShopCameraBody");

  rig.control = scene.CreateGameObject("CameraControl")->AddComponent<Game::Scripts::Play::CameraControl>();
  for (Platform::VirtualCamera* view : rig.sizes) rig.control->cameraList.emplace_back(view);
  rig.control->bottomCamera = rig.shop;
  return rig;
}

}  // namespace Content
