/*
 * Checks how a unit loses HP and raises its events when touched by a damage dealer, and how a
 * value between two bounds becomes a fill from 0 to 1.
 */
#include <gtest/gtest.h>

#include "framework/ui/damage_dealer.h"
#include "framework/ui/image_fill_setter.h"
#include "framework/ui/unit_health.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"

using namespace TovmarGame::UIElements;

TEST(UnitHealth, DamageOnEveryHitDeathOnceHPRunsOut) {
  Platform::Engine engine;
  auto* unit = Platform::CreateGameObject("unit")->AddComponent<UnitHealth>();
  unit->resetHP = true;
  int damaged = 0, died = 0, diedOnHit = 0;
  unit->damageEvent.AddListener([&] { ++damaged; });
  unit->deathEvent.AddListener([&] {
    ++died;
    diedOnHit = damaged;
  });
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(unit->HP, 100);

  Platform::GameObject* weapon = Platform::CreateGameObject("weapon");
  weapon->AddComponent<DamageDealer>()->damageAmount = 40;
  // The collider sits on a child and the DamageDealer on its parent, so a hit has to look up the
  // hierarchy.
  Platform::GameObject* blade = Platform::CreateGameObject("blade", weapon->transform());
  auto* bladeCollider = blade->AddComponent<Platform::BoxCollider>();
  auto* harmless = Platform::CreateGameObject("harmless")->AddComponent<Platform::BoxCollider>();

  unit->OnTriggerEnter(harmless);
  // At 40 a hit, 100 goes to 60, then 20, then runs out on the third. The damage listener runs
  // before the death listener, so diedOnHit reads 3.
  for (int i = 0; i < 3; ++i) unit->OnTriggerEnter(bladeCollider);
  EXPECT_EQ(damaged, 3);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(diedOnHit, 3);
  unit->OnCollisionEnter(bladeCollider);
  EXPECT_EQ(died, 2) << "every further hit";
}

TEST(ImageFillSetter, FillBetweenMinAndMax) {
  EXPECT_FLOAT_EQ(ImageFillSetter::FillFor(5, 0, 10), 0.5f);
  EXPECT_FLOAT_EQ(ImageFillSetter::FillFor(15, 0, 10), 1);
  EXPECT_FLOAT_EQ(ImageFillSetter::FillFor(-1, 0, 10), 0);
  EXPECT_FLOAT_EQ(ImageFillSetter::FillFor(3, 2, 2), 0);
  // Reversed bounds work too: (7.5 - 10) / (5 - 10) is 0.5.
  EXPECT_FLOAT_EQ(ImageFillSetter::FillFor(7.5f, 10, 5), 0.5f);
}
