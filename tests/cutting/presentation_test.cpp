// The cutting scene's dressing: the camera steps, the shake, the buy hint,
// the pulse, the draw order and the shop's ambience.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cutting/ambient_sound_controller.h"
#include "cutting/camera_control.h"
#include "cutting/changing_material.h"
#include "cutting/mask_sprite_controller.h"
#include "cutting/scaling_object.h"
#include "cutting/vistacam_shake.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/blend_shape_mesh.h"
#include "platform/render/virtual_camera.h"
#include "platform/services/remote_config.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Play {
namespace {

constexpr float kPresentationFrame = 1.0f / 60.0f;

// Runs single components in an otherwise empty scene, with a fresh engine and no remote values for
// each test. Build ends with a frame, so what a component does at its start has happened before
// the first check.
class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    Platform::RemoteConfig::Current().LoadText("{}");
  }
  void TearDown() override { engine_.reset(); }

  Platform::Scene& scene() { return *engine_->activeScene(); }
  template <class F>
  void Build(F build) {
    scene().BeginBuild();
    build(scene());
    scene().EndBuild();
    Tick();
  }
  void Tick() { engine_->Tick(kPresentationFrame); }
  void Run(float seconds) {
    // Sixty additions of 1/60 may end just short of a whole second and cause an extra frame. The
    // slack of 1e-4 prevents that, so Run(1) is sixty frames.
    for (float t = 0; t < seconds - 1e-4f; t += kPresentationFrame) Tick();
  }

  std::unique_ptr<Platform::Engine> engine_;
};

TEST_F(PresentationTest, EachExpansionRaisesTheNextSizesCameraAndTheShopOutranksThemAll) {
  std::vector<Platform::VirtualCamera*> sizes;
  Platform::VirtualCamera* shop = nullptr;
  CameraControl* control = nullptr;
  Build([&](Platform::Scene& s) {
    for (int k = 0; k < 3; ++k) {
      sizes.push_back(s.CreateGameObject("Size")->AddComponent<Platform::VirtualCamera>());
      sizes.back()->priority = 10;
    }
    shop = s.CreateGameObject("Shop")->AddComponent<Platform::VirtualCamera>();
    // The shop's resting priority lies below the 10 of the unraised size cameras, so it cannot win
    // while hidden.
    shop->priority = CameraControl::BottomHiddenPriority;
    control = s.CreateGameObject("CameraControl")->AddComponent<CameraControl>();
    for (auto* camera : sizes) control->cameraList.emplace_back(camera);
    control->bottomCamera = shop;
  });
  // Reads the cameras anew at each call, so one lambda serves before and after the events.
  const auto priorities = [&] { return std::vector<int>{sizes[0]->priority, sizes[1]->priority, sizes[2]->priority}; };
  EXPECT_EQ(priorities(), (std::vector<int>{25, 10, 10})) << "the first size is raised at start";
  IncrementalEventController::OnExpandPlatform.Raise();
  IncrementalEventController::OnExpandPlatform.Raise();
  // Each raise gives one more than the last, 25, 26, 27, so the newest size outranks the earlier
  // ones without their being lowered.
  EXPECT_EQ(priorities(), (std::vector<int>{25, 26, 27}));
  IncrementalEventController::OnExpandPlatform.Raise();
  EXPECT_EQ(priorities(), (std::vector<int>{25, 26, 27})) << "past the last camera nothing changes";
  // The raise at the start counts as the first step, two expansions make three, and the surplus
  // one is not counted.
  EXPECT_EQ(control->step(), 3);

  SceneChanger::OnGetBottomScene.Raise();
  EXPECT_EQ(shop->priority, 100);
  SceneChanger::OnGetTopScene.Raise();
  EXPECT_EQ(shop->priority, 3);
}

TEST_F(PresentationTest, AShakeFadesLinearlyToStillness) {
  Platform::VirtualCamera* camera = nullptr;
  Build([&](Platform::Scene& s) {
    Platform::GameObject* go = s.CreateGameObject("Camera");
    camera = go->AddComponent<Platform::VirtualCamera>();
    go->AddComponent<VistacamShake>();
  });
  // The first argument is the frequency gain. The amplitude and the duration in seconds are both 2
  // here.
  VistacamShake::Instance()->ShakeCamera(3.0f, 2.0f, 2.0f);
  EXPECT_FLOAT_EQ(camera->noise.amplitudeGain, 2.0f);
  EXPECT_FLOAT_EQ(camera->noise.frequencyGain, 3.0f);
  Run(1.0f);
  // Half of the 2 s have passed, so both gains are halved. One frame changes the amplitude by
  // about 0.017 and the frequency by 0.025, so the tolerances allow for a single frame.
  EXPECT_NEAR(camera->noise.amplitudeGain, 1.0f, 0.02f);
  EXPECT_NEAR(camera->noise.frequencyGain, 1.5f, 0.03f);
  // The extra frame carries the shake past its end, where the gains must be exactly zero and not
  // merely small.
  Run(1.0f + kPresentationFrame);
  EXPECT_EQ(camera->noise.amplitudeGain, 0.0f);
  EXPECT_EQ(camera->noise.frequencyGain, 0.0f);
  Run(0.5f);
  EXPECT_EQ(camera->noise.amplitudeGain, 0.0f) << "and they stay there";
  EXPECT_FALSE(VistacamShake::Instance()->IsShaking());
}

TEST_F(PresentationTest, TheBuyHintShowsExactlyWhileACoinFits) {
  ConditionAddCoin* condition = nullptr;
  Platform::GameObject* hint = nullptr;
  Build([&](Platform::Scene& s) {
    condition = s.CreateGameObject("Condition")->AddComponent<ConditionAddCoin>();
    hint = s.CreateGameObject("BuyHint");
    // The controller sits on the very object it hides, so its handlers have to work while that
    // object is inactive; otherwise the hint could not come back.
    hint->AddComponent<MaskSpriteController>();
  });
  condition->ChangeCapacity(1);  // one slot
  condition->OnSavedCoinsBack();
  EXPECT_TRUE(hint->activeSelf()) << "nothing listens before half a second";
  condition->AddCoin();
  EXPECT_TRUE(hint->activeSelf());
  // No event is raised after the delay, yet the hint goes away: the controller looks at the
  // current state when it begins to listen and so catches the coin added earlier.
  Run(MaskSpriteController::SubscribeDelay + 0.05f);
  EXPECT_FALSE(hint->activeSelf()) << "the only slot is taken";
  condition->RemoveCoin();  // a merge or a removed pipe frees it
  EXPECT_TRUE(hint->activeSelf());
  // Changing the field alone tells nobody. The hint looks again when an event is raised, so the
  // field has to be set before the raise, here and below.
  condition->isExitMergeProcess = false;
  SlotGridGenerator::OnMergeItem.Raise();
  EXPECT_FALSE(hint->activeSelf()) << "no coin goes in while a merge runs";
  condition->isExitMergeProcess = true;
  IncrementalEventController::OnAddCoin.Raise();
  EXPECT_TRUE(hint->activeSelf());
}

TEST_F(PresentationTest, APulseGrowsToSixFifthsOverASecondAndBackForEver) {
  Platform::Transform* pulsing = nullptr;
  Build([&](Platform::Scene& s) {
    Platform::GameObject* go = s.CreateGameObject("Pulse");
    // Starting at 2 shows that the pulse is relative to the object's own scale: 2 × 6/5 = 2.4,
    // where an absolute target would give 1.2.
    go->transform()->SetLocalScale({2, 2, 2});
    go->AddComponent<ScalingObject>();
    pulsing = go->transform();
  });
  Run(1.0f);
  EXPECT_NEAR(pulsing->localScale().x, 2.4f, 0.02f);
  Run(1.0f);
  EXPECT_NEAR(pulsing->localScale().x, 2.0f, 0.02f);
  // Half a second into the third second lies halfway between 2.0 and 2.4, so the pulse has begun
  // again.
  Run(0.5f);
  EXPECT_NEAR(pulsing->localScale().x, 2.2f, 0.02f) << "for ever";
}

TEST_F(PresentationTest, TheDeformableMeshDrawsAfterTheTransparentQueue) {
  Platform::BlendShapeMesh* mesh = nullptr;
  Build([&](Platform::Scene& s) {
    Platform::GameObject* go = s.CreateGameObject("Mesh");
    mesh = go->AddComponent<Platform::BlendShapeMesh>();
    // The mesh starts in the transparent queue itself, so the result must come from the component.
    mesh->material.renderQueue = Platform::Material::kTransparentQueue;
    go->AddComponent<ChangingMaterial>();
  });
  EXPECT_EQ(mesh->material.renderQueue, 3002);
}

TEST_F(PresentationTest, TheAmbienceIsHeardOnlyInTheShop) {
  Platform::AudioSource* source = nullptr;
  Build([&](Platform::Scene& s) {
    Platform::GameObject* go = s.CreateGameObject("Ambience");
    source = go->AddComponent<Platform::AudioSource>();
    source->clip = Platform::AudioSystem::Current().clips().RegisterSilent("ambience-test", 1.0f);
    // The clip lasts one second; looping keeps the source from stopping by itself, so a stop can
    // be put down to the controller.
    source->SetLoop(true);
    source->Play();  // as if it started on its own: the scene's start pauses it
    go->AddComponent<AmbientSoundController>()->audioSource = source;
  });
  EXPECT_FALSE(source->isPlaying());
  SceneChanger::OnGetBottomScene.Raise();
  EXPECT_TRUE(source->isPlaying());
  SceneChanger::OnGetTopScene.Raise();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Game::Scripts::Play
