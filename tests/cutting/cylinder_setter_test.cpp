/*
 * Checks how sockets glow during boosts and how the platform changes when it expands. Sockets are
 * sorted into first column or not by their x position, and that decides which of them a column
 * boost lights. Expansion reaches the components through a static event, so raising it is enough
 * to drive the decorations, the blend shape and the peak together.
 */
#include "cutting/cylinder_setter.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/templates/line_templates.h"
#include "cutting/cylinder_object.h"
#include "cutting/platform_blend_shape_controller.h"
#include "cutting_fixture.h"
#include "platform/core/scene.h"
#include "platform/render/blend_shape_mesh.h"

namespace {

using namespace Game::Scripts::Play;

class CylinderSetterTest : public CuttingTest::CuttingFixture {
 protected:
  void BuildSetter() {
    Build([&](Platform::Scene& s) {
      setter_ = s.CreateGameObject("CylinderSetter")->AddComponent<CylinderSetter>();
      setter_->cylinder = Content::Templates::SocketTemplate();
      for (int k = 0; k < 3; ++k) {
        // Panel and rim with the same index form one decoration and are shown or hidden together.
        setter_->trailItem.push_back(s.CreateGameObject("Panel"));
        setter_->cloneTrailItem.push_back(s.CreateGameObject("Rim"));
      }
    });
    Tick();
  }
  CylinderSetter* setter_ = nullptr;
};

TEST_F(CylinderSetterTest, AColumnGlowEndsAfterThirtySecondsWhileTheOthersGlowOnForTheBoost) {
  BuildSetter();
  setter_->CreateCylinder({-0.1f, 0.5f, -0.1f});  // first column
  setter_->CreateCylinder({-0.2f, 0.5f, -0.1f});  // second column: exactly on the border
  Tick();
  const auto& sockets = setter_->CloneList();
  ASSERT_EQ(sockets.size(), 2u);
  EXPECT_TRUE(sockets[0]->isFirstColumn);
  EXPECT_FALSE(sockets[1]->isFirstColumn);
  EXPECT_FALSE(sockets[0]->particleObject->activeSelf());

  setter_->OnAcceptColumn();
  Run(5);
  EXPECT_TRUE(sockets[0]->particleObject->activeSelf());
  EXPECT_FALSE(sockets[1]->particleObject->activeSelf());
  // The boosts overlap: the column glow runs from 0 to 30 s, the full one from 5 to 65 s. At 31 s
  // the first socket is already dark although the full boost goes on, and at 66 s the second is
  // dark too.
  setter_->OnFullFill(60);
  Run(26);
  EXPECT_FALSE(sockets[0]->particleObject->activeSelf()) << "the first routine to end hides the glow";
  EXPECT_TRUE(sockets[1]->particleObject->activeSelf());
  Run(35);
  EXPECT_FALSE(sockets[1]->particleObject->activeSelf());

  setter_->ClearAllItem();
  // The socket objects are looked for only after a frame, which gives their destruction time to
  // take effect.
  Tick();
  EXPECT_TRUE(setter_->CloneList().empty());
  EXPECT_TRUE(engine_->FindAll<CylinderObject>(true).empty());
}

TEST_F(CylinderSetterTest, EachExpansionShowsTheDecorationOfTheNewSize) {
  BuildSetter();
  EXPECT_TRUE(setter_->trailItem[0]->activeSelf());
  EXPECT_FALSE(setter_->trailItem[1]->activeSelf());
  IncrementalEventController::OnExpandPlatform.Raise();
  IncrementalEventController::OnExpandPlatform.Raise();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(setter_->trailItem[k]->activeSelf(), k == 2);
    EXPECT_EQ(setter_->cloneTrailItem[k]->activeSelf(), k == 2);
  }
  // Two events moved the shown index from 0 to 2; this third step would be index 3, which has no
  // entry.
  setter_->OnExpandPlatform();  // past the last decoration: none shown, nothing breaks
  EXPECT_FALSE(setter_->trailItem[2]->activeSelf());
}

TEST_F(CylinderSetterTest, ThreeExpansionsGiveTheWeightThirtyNineAndRaiseThePeak) {
  PlatformBlendShapeController* growth = nullptr;
  Platform::BlendShapeMesh* mesh = nullptr;
  Platform::GameObject* peak = nullptr;
  Build([&](Platform::Scene& s) {
    peak = s.CreateGameObject("Peak");
    peak->transform()->SetPosition({0, 0.8f, 0});
    Platform::GameObject* platform = s.CreateGameObject("Platform");
    mesh = platform->AddComponent<Platform::BlendShapeMesh>();
    mesh->AddBlendShape("Grow", {0, 1, 0});
    growth = platform->AddComponent<PlatformBlendShapeController>();
    growth->peekPoint = peak;
    growth->perUpperAmount = 0.1f;
    growth->skinnedMeshRendererList.push_back(mesh);
  });
  Tick();
  for (int i = 0; i < 3; ++i) IncrementalEventController::OnExpandPlatform.Raise();
  // Three steps end at 39, that is 13 a step on average, while the peak climbs by perUpperAmount
  // each time, from 0.8 to 1.1.
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 39);
  EXPECT_NEAR(peak->transform()->position().y, 0.8f + 3 * 0.1f, 1e-5f);
}

}  // namespace
