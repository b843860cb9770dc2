/*
 * Checks the mapping between layer names and numbers, and the bit masks built from names. The
 * names are reached through static calls and no object holds them, so a test that renames a layer
 * has to put the old name back.
 */
#include "platform/physics/layer_mask.h"

#include <gtest/gtest.h>

using Platform::LayerMask;

TEST(PhysicsLayerMask, DefaultNamesRoundTrip) {
  const struct {
    int layer;
    const char* name;
  } cases[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}, {9, "Dropped"}};
  for (auto& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
  }
}

TEST(PhysicsLayerMask, UnknownAndOutOfRange) {
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers do not match an empty name
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(20), "");
  EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), 0);
}

TEST(PhysicsLayerMask, GetMaskSetsOneBitPerName) {
  EXPECT_EQ(LayerMask::GetMask("Default"), 1);
  // Water gives 16 and UI gives 32, so the mask is 48: a name without a layer adds no bit.
  EXPECT_EQ(LayerMask::GetMask("Water", "UI", "NoSuchLayer"), (1 << 4) | (1 << 5));
  EXPECT_TRUE(LayerMask(LayerMask::GetMask("Dropped")).Contains(9));
  EXPECT_FALSE(LayerMask(LayerMask::GetMask("Dropped")).Contains(8));
}

TEST(PhysicsLayerMask, RenamedLayerIsFoundAndTopBitWorks) {
  LayerMask::SetLayerName(31, "Top");
  EXPECT_EQ(LayerMask::NameToLayer("Top"), 31);
  // Bit 31 is the sign bit of the int mask, hence the unsigned comparison.
  EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask("Top")), 1u << 31);
  EXPECT_TRUE(LayerMask(LayerMask::GetMask("Top")).Contains(31));
  LayerMask::SetLayerName(31, "");
  EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);
}
