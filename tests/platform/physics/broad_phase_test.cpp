#include "platform/physics/broad_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/core/speed_up.h"

namespace {
using namespace Platform;

using PairSet = std::set<std::pair<int, int>>;

PairSet Canonical(const std::vector<SlotPair>& pairs) {
  PairSet out;
  for (const SlotPair& p : pairs) {
    const auto key = std::minmax(p.a, p.b);
    EXPECT_TRUE(out.insert({key.first, key.second}).second) << "pair " << p.a << "-" << p.b << " twice";
  }
  return out;
}

PairSet BruteForce(const std::vector<Bounds>& bounds, int movingCount) {
  PairSet out;
  const int n = static_cast<int>(bounds.size());
  for (int a = 0; a < movingCount; ++a)
    for (int b = 0; b < n; ++b)
      if (a != b && (b >= movingCount || a < b) && bounds[a].Intersects(bounds[b])) out.insert(std::minmax(a, b));
  return out;
}

struct Lcg {
  uint32_t s = 7;
  float Next() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};
}  // namespace

// Slots [0, movingCount) move; the rest are still. Mixed sizes include
// floors far larger than a cell and tiny pieces.
TEST(PhysicsBroadPhase, FindsExactlyTheOverlappingPairsWithAMovingSide) {
  const struct {
    const char* what;
    int moving;
    int still;
    float spread;
    float bigShare;
  } cases[] = {
      {"flat grid", 60, 300, 30, 0},
      {"crowded", 40, 100, 3, 0},
      {"with floors and walls", 50, 200, 20, 0.05f},
      {"moving only", 80, 0, 10, 0.05f},
      {"still only", 0, 50, 10, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lcg rng;
    std::vector<Bounds> bounds;
    std::vector<int> moving, still;
    for (int i = 0; i < c.moving + c.still; ++i) {
      const Vector3 center{rng.Next() * c.spread, rng.Next() * 2, rng.Next() * c.spread};
      const float half = rng.Next() < c.bigShare ? 5 + rng.Next() * 20 : 0.05f + rng.Next() * 0.6f;
      bounds.push_back(Bounds::FromCenterExtents(center, Vector3(half, 0.3f + rng.Next(), half)));
      (i < c.moving ? moving : still).push_back(i);
    }
    BroadPhase bp;
    bp.Reset(moving, still);
    std::vector<SlotPair> out;
    bp.FindPairs(bounds, true, out);
    EXPECT_EQ(Canonical(out), BruteForce(bounds, c.moving));
    for (const SlotPair& p : out) EXPECT_LT(p.a, c.moving) << "the first of a pair moves";
    // Put in key order, the same pairs.
    std::vector<SlotPair> ordered = out;
    bp.SortByKey(bounds.size(), ordered);
    EXPECT_EQ(Canonical(ordered), Canonical(out));
    EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end(), [](const SlotPair& l, const SlotPair& r) {
      return std::minmax(l.a, l.b) < std::minmax(r.a, r.b);
    }));

    // Move the moving ones; the still grid is reused.
    for (int i = 0; i < c.moving; ++i) bounds[i].Translate({rng.Next() - 0.5f, 0, rng.Next() - 0.5f});
    bp.FindPairs(bounds, false, out);
    EXPECT_EQ(Canonical(out), BruteForce(bounds, c.moving));

    // A filter drops pairs in place: the world's passes walk them in order.
    auto keep = [](int a, int b) { return (a + b) % 3 != 0; };
    std::vector<SlotPair> expected;
    for (const SlotPair& p : out)
      if (keep(p.a, p.b)) expected.push_back(p);
    std::vector<SlotPair> filtered;
    bp.FindPairs(bounds, false, filtered, keep);
    ASSERT_EQ(filtered.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(filtered[i].a, expected[i].a);
      EXPECT_EQ(filtered[i].b, expected[i].b);
    }
  }
}

TEST(PhysicsBroadPhase, StillMovesAreSeenWhenReported) {
  std::vector<Bounds> bounds = {Bounds::FromCenterExtents({0, 0, 0}, Vector3(0.5f)),
                                Bounds::FromCenterExtents({5, 0, 0}, Vector3(0.5f))};
  BroadPhase bp;
  bp.Reset({0}, {1});
  std::vector<SlotPair> out;
  bp.FindPairs(bounds, true, out);
  EXPECT_TRUE(out.empty());
  bounds[1] = Bounds::FromCenterExtents({0.5f, 0, 0}, Vector3(0.5f));
  bp.FindPairs(bounds, true, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].a, 0);
  EXPECT_EQ(out[0].b, 1);
}

TEST(PhysicsBroadPhase, InfiniteOrHugeBoundsStillPair) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<Bounds> bounds = {Bounds::FromCenterExtents({0, 0, 0}, Vector3(0.5f)),
                                Bounds{{-inf, -1, -inf}, {inf, 0, inf}},
                                Bounds::FromCenterExtents({1e9f, 0, 0}, Vector3(0.5f))};
  BroadPhase bp;
  bp.Reset({0}, {1, 2});
  std::vector<SlotPair> out;
  bp.FindPairs(bounds, true, out);
  EXPECT_EQ(Canonical(out), (PairSet{{0, 1}}));
}

// The world names the still colliders that moved or joined; the grid of the
// others is kept, and the pairs are exactly those of a fresh look, through
// moves, leavers, newcomers and the rebuild once the loose ones are many.
TEST(PhysicsBroadPhase, KeptStillGridFollowsNamedMoves) {
  Lcg rng;
  constexpr int kMoving = 30, kStill = 200;
  std::vector<Bounds> bounds;
  auto place = [&] {
    const Vector3 center{rng.Next() * 15, rng.Next() * 2, rng.Next() * 15};
    return Bounds::FromCenterExtents(center, Vector3(0.1f + rng.Next() * 0.5f));
  };
  for (int i = 0; i < kMoving + kStill; ++i) bounds.push_back(place());
  std::vector<int> moving, still;
  for (int i = 0; i < kMoving; ++i) moving.push_back(i);
  for (int i = kMoving; i < kMoving + kStill; ++i) still.push_back(i);
  BroadPhase bp;
  bp.Reset(moving, still, true);
  std::vector<SlotPair> out;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    std::vector<int> moved;
    const int moves = round % 10 == 9 ? 60 : static_cast<int>(rng.Next() * 6);
    for (int k = 0; k < moves; ++k) {
      const int s = still[static_cast<size_t>(rng.Next() * static_cast<float>(still.size()))];
      bounds[s] = place();
      moved.push_back(s);
    }
    if (round % 4 == 3) {  // one leaves, another comes back elsewhere
      const int gone = kMoving + static_cast<int>(rng.Next() * kStill);
      std::erase(still, gone);
      for (int s = kMoving; s < kMoving + kStill; ++s)
        if (s != gone && std::find(still.begin(), still.end(), s) == still.end()) {
          still.push_back(s);
          bounds[s] = place();
          moved.push_back(s);
          break;
        }
      bp.Reset(moving, still, true);
    }
    for (int i = 0; i < kMoving; ++i) bounds[i].Translate({rng.Next() - 0.5f, 0, rng.Next() - 0.5f});
    bp.StillMoved(moved);
    bp.FindPairs(bounds, false, out);
    PairSet expected;
    for (int a = 0; a < kMoving; ++a) {
      for (int b = a + 1; b < kMoving; ++b)
        if (bounds[a].Intersects(bounds[b])) expected.insert({a, b});
      for (int b : still)
        if (bounds[a].Intersects(bounds[b])) expected.insert({a, b});
    }
    ASSERT_EQ(Canonical(out), expected);
  }
}

// Colliders of layers a moving one ignores, every one, are not looked at:
// the pairs are those the filter alone keeps.
TEST(PhysicsBroadPhase, IgnoredLayersAreNotLookedAmong) {
  Lcg rng;
  std::vector<Bounds> bounds;
  std::vector<int> moving, still, layer;
  for (int i = 0; i < 200; ++i) {
    const Vector3 center{rng.Next() * 8, rng.Next(), rng.Next() * 8};
    bounds.push_back(Bounds::FromCenterExtents(center, Vector3(0.2f + rng.Next() * 0.4f)));
    (i < 60 ? moving : still).push_back(i);
    layer.push_back(static_cast<int>(rng.Next() * 4));  // 3: outside the table
  }
  // Layer 0 ignores 1, layer 2 ignores 0 and 1 and itself.
  const uint64_t ignoresOf[4] = {0b010, 0b001, 0b111, 0};
  auto bits = [&](int s) {
    return LayerBits{layer[s] == 3 ? uint64_t{1} << 32 : uint64_t{1} << layer[s], ignoresOf[layer[s]]};
  };
  auto keep = [&](int a, int b) { return !(bits(a).ignores & bits(b).own) && !(bits(b).ignores & bits(a).own); };
  auto noCrowds = [](int) { return uint64_t{0}; };
  BroadPhase bp;
  bp.Reset(moving, still);
  std::vector<SlotPair> looked, all;
  bp.FindPairs(bounds, true, looked, keep, noCrowds, bits);
  bp.FindPairs(bounds, false, all, keep, noCrowds, [](int) { return LayerBits{}; });
  EXPECT_EQ(Canonical(looked), Canonical(all));
  EXPECT_FALSE(all.empty());
}

// Still colliders that move stay loose while the moving ones that can pair
// with their layers are few, and go only to those; layers change under them
// between steps. Every step finds what the filter alone keeps.
TEST(PhysicsBroadPhase, LooseStillsOfMixedLayersPairAsTheFilterKeeps) {
  Lcg rng;
  constexpr int kMoving = 80, kStill = 150;
  std::vector<Bounds> bounds;
  std::vector<int> moving, still, layer;
  auto place = [&] {
    const Vector3 center{rng.Next() * 6, rng.Next(), rng.Next() * 6};
    return Bounds::FromCenterExtents(center, Vector3(0.1f + rng.Next() * 0.3f));
  };
  for (int i = 0; i < kMoving + kStill; ++i) {
    bounds.push_back(place());
    (i < kMoving ? moving : still).push_back(i);
    layer.push_back(static_cast<int>(rng.Next() * 4));  // 3: outside the table
  }
  // Layer 2 (most of the moving ones) ignores 0 and 2: still ones of layer 0
  // that move are no business of theirs.
  const uint64_t ignoresOf[4] = {0b100, 0, 0b101, 0};
  for (int i = 0; i < kMoving; ++i)
    if (i % 5) layer[i] = 2;
  auto bits = [&](int s) {
    return LayerBits{layer[s] == 3 ? uint64_t{1} << 32 : uint64_t{1} << layer[s], ignoresOf[layer[s]]};
  };
  auto keep = [&](int a, int b) { return !(bits(a).ignores & bits(b).own) && !(bits(b).ignores & bits(a).own); };
  auto noCrowds = [](int) { return uint64_t{0}; };
  SpeedUp* byLayer = SpeedUp::Find("loose-by-layer");
  ASSERT_NE(byLayer, nullptr);
  for (const bool on : {true, false}) {
    byLayer->Set(on);
    BroadPhase bp;
    bp.Reset(moving, still, true);
    std::vector<SlotPair> out;
    for (int round = 0; round < 30; ++round) {
      SCOPED_TRACE(testing::Message() << "on " << on << " round " << round);
      std::vector<int> moved;
      // Mostly layer 0 moves, now and then enough of all to rebuild.
      const int moves = round % 7 == 6 ? 40 : static_cast<int>(rng.Next() * 12);
      for (int k = 0; k < moves; ++k) {
        const int s = still[static_cast<size_t>(rng.Next() * static_cast<float>(still.size()))];
        if (round % 7 != 6 && layer[s] != 0) continue;
        bounds[s] = place();
        moved.push_back(s);
      }
      if (round % 5 == 4) layer[still[static_cast<size_t>(round)]] = round % 3;  // turns, staying put
      for (int i = 0; i < kMoving; ++i) bounds[i].Translate({rng.Next() - 0.5f, 0, rng.Next() - 0.5f});
      bp.StillMoved(moved);
      bp.FindPairs(bounds, false, out, keep, noCrowds, bits);
      PairSet expected;
      for (int a = 0; a < kMoving; ++a)
        for (int b = 0; b < kMoving + kStill; ++b)
          if (a != b && (b >= kMoving || a < b) && bounds[a].Intersects(bounds[b]) && keep(a, b))
            expected.insert(std::minmax(a, b));
      ASSERT_EQ(Canonical(out), expected);
    }
  }
  byLayer->Set(true);
}

// A long blade sweeping over a row of still colliders that came after the
// grid was built, so that all of them are loose and looked at in runs: each
// run it misses is skipped whole. A NaN in one member must not hide the run
// from the blade, nor may a member reaching to infinity; the pairs and their
// order are those of the plain walk.
TEST(PhysicsBroadPhase, LooseRunsSkippedWholeMissNoPair) {
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  std::vector<Bounds> bounds = {Bounds::FromCenterExtents({0, 5, 0}, {3, 0.02f, 0.02f})};  // the blade
  std::vector<int> still;
  for (int i = 0; i < 70; ++i) {
    bounds.push_back(Bounds::FromCenterExtents({(i % 35) * 0.15f - 2.5f, (i / 35) * 0.5f, 0}, Vector3(0.06f)));
    still.push_back(i + 1);
  }
  bounds[3].min.x = nan;
  bounds[20].max.y = nan;
  bounds[40].max.y = inf;
  SpeedUp* chunks = SpeedUp::Find("loose-chunks");
  ASSERT_NE(chunks, nullptr);
  auto keep = [](int, int) { return true; };
  auto noCrowds = [](int) { return uint64_t{0}; };
  auto oneLayer = [](int) { return LayerBits{}; };
  for (float y = -0.3f; y < 1.0f; y += 0.05f) {
    bounds[0] = Bounds::FromCenterExtents({0, y, 0}, {3, 0.02f, 0.02f});
    std::vector<SlotPair> runs, plain;
    for (const bool on : {true, false}) {
      chunks->Set(on);
      BroadPhase bp;
      bp.Reset({0}, {}, true);
      std::vector<SlotPair> out;
      bp.FindPairs(bounds, false, out, keep, noCrowds, oneLayer);
      bp.Reset({0}, still, true);  // all join after the grid was built
      bp.FindPairs(bounds, false, on ? runs : plain, keep, noCrowds, oneLayer);
    }
    chunks->Set(true);
    EXPECT_EQ(Canonical(runs), BruteForce(bounds, 1)) << y;
    ASSERT_EQ(runs.size(), plain.size()) << y;
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_TRUE(runs[i].a == plain[i].a && runs[i].b == plain[i].b) << y;
  }
}

// A handful of moving colliders of one crowd are tested one by one, and a
// look that misses the bounds round all of them skips them: a NaN member must
// not shrink those bounds over the others, nor may one reaching to infinity
// be lost; the pairs and their order are those of the plain walk.
TEST(PhysicsBroadPhase, SmallCrowdsSkippedWholeMissNoPair) {
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  Lcg rng;
  constexpr int kBlades = 6, kOthers = 60;
  std::vector<Bounds> bounds;
  std::vector<int> moving;
  // The blades take the higher slots: the others look into their crowd.
  for (int i = 0; i < kOthers + kBlades; ++i) {
    const Vector3 centre{rng.Next() * 4, rng.Next() * 4, 0};
    bounds.push_back(Bounds::FromCenterExtents(centre, i >= kOthers ? Vector3(0.4f, 0.05f, 0.05f) : Vector3(0.08f)));
    moving.push_back(i);
  }
  bounds[kOthers + 1].min.x = nan;
  bounds[kOthers + 2].max.y = inf;
  auto crowd = [](int s) { return s >= kOthers ? uint64_t{7} : uint64_t{0}; };
  auto keep = [](int a, int b) { return a < kOthers || b < kOthers; };
  SpeedUp* crowdBounds = SpeedUp::Find("crowd-bounds");
  ASSERT_NE(crowdBounds, nullptr);
  std::vector<SlotPair> skipping, plain;
  for (const bool on : {true, false}) {
    crowdBounds->Set(on);
    BroadPhase bp;
    bp.Reset(moving, {});
    bp.FindPairs(bounds, true, on ? skipping : plain, keep, crowd);
  }
  crowdBounds->Set(true);
  PairSet expected;
  for (const auto& p : BruteForce(bounds, kBlades + kOthers))
    if (keep(p.first, p.second)) expected.insert(p);
  EXPECT_EQ(Canonical(skipping), expected);
  ASSERT_EQ(skipping.size(), plain.size());
  for (size_t i = 0; i < skipping.size(); ++i)
    EXPECT_TRUE(skipping[i].a == plain[i].a && skipping[i].b == plain[i].b);
}

// The bounds round runs of loose ones are kept from step to step: a loose one
// that moves under the blade, one that joins there, and one that changes its
// layer so that the blade may see it must each be found the step they do.
TEST(PhysicsBroadPhase, KeptLooseRunsFollowMovesJoinsAndLayers) {
  std::vector<Bounds> bounds = {Bounds::FromCenterExtents({0, 5, 0}, {3, 0.02f, 0.02f})};  // the blade, above all
  std::vector<int> still;
  std::vector<int> layer(1, 0);
  for (int i = 0; i < 60; ++i) {
    bounds.push_back(Bounds::FromCenterExtents({(i % 30) * 0.15f - 2.2f, (i / 30) * 0.5f, 0}, Vector3(0.06f)));
    still.push_back(i + 1);
    layer.push_back(0);
  }
  bounds.push_back(Bounds::FromCenterExtents({0, 5, 0}, Vector3(0.06f)));  // joins later, under the blade
  layer.push_back(0);
  const int joiner = static_cast<int>(bounds.size()) - 1;
  auto bits = [&](int s) { return LayerBits{uint64_t{1} << layer[s], layer[s] == 0 && s == 0 ? 0b10u : 0u}; };
  auto keep = [&](int a, int b) { return !(bits(a).ignores & bits(b).own) && !(bits(b).ignores & bits(a).own); };
  auto noCrowds = [](int) { return uint64_t{0}; };
  auto expected = [&] {
    PairSet out;
    for (int b = 1; b < static_cast<int>(bounds.size()); ++b)
      if (std::find(still.begin(), still.end(), b) != still.end() && bounds[0].Intersects(bounds[b]) && keep(0, b))
        out.insert({0, b});
    return out;
  };
  BroadPhase bp;
  std::vector<SlotPair> out;
  bp.Reset({0}, {}, true);
  bp.FindPairs(bounds, false, out, keep, noCrowds, bits);
  bp.Reset({0}, still, true);  // all of them loose
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    if (step == 2) {  // a loose one moves under the blade
      bounds[7] = Bounds::FromCenterExtents({0.5f, 5, 0}, Vector3(0.06f));
      bp.StillMoved({7});
    }
    if (step == 3) {  // one joins there, one leaves
      still.push_back(joiner);
      still.erase(std::find(still.begin(), still.end(), 7));
      bp.Reset({0}, still, true);
      bp.StillMoved({joiner});
    }
    if (step == 4) {  // one the blade ignored so far lies under it, and turns visible
      layer[20] = 1;
      bounds[20] = Bounds::FromCenterExtents({-0.5f, 5, 0}, Vector3(0.06f));
      bp.StillMoved({20});
    }
    if (step == 5) layer[20] = 0;
    bp.FindPairs(bounds, false, out, keep, noCrowds, bits);
    EXPECT_EQ(Canonical(out), expected());
  }
}

// Pairs merged from their rising runs: many runs of one (pairs handed over
// falling), an odd count of runs, and pairs named higher side first, which
// keep their sides; past a few dozen runs they are counted instead, in the
// very same order.
TEST(PhysicsBroadPhase, SortByKeyPutsFallingRunsInKeyOrder) {
  for (const int top : {20, 100}) {
    std::vector<SlotPair> pairs;
    for (int lo = top; lo >= 0; --lo) pairs.push_back(lo % 2 ? SlotPair{lo + 3, lo} : SlotPair{lo, lo + 5});
    pairs.push_back({0, 1});
    pairs.push_back({2, 0});
    BroadPhase bp;
    std::vector<SlotPair> sorted = pairs;
    bp.SortByKey(static_cast<size_t>(top) + 20, sorted);
    std::sort(pairs.begin(), pairs.end(), [](const SlotPair& l, const SlotPair& r) {
      return std::minmax(l.a, l.b) < std::minmax(r.a, r.b);
    });
    ASSERT_EQ(sorted.size(), pairs.size()) << top;
    for (size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(sorted[i].a, pairs[i].a) << top << " at " << i;
      EXPECT_EQ(sorted[i].b, pairs[i].b) << top << " at " << i;
    }
  }
}

// Crowds without a grid (a few blades, two rope pieces, a pile of coins in
// flight, their slots mixed) look into each other from one side only: every
// pair the two-sided look finds is found, once, with the lower slot first
// and in the same key order, whichever crowd holds the lower slot; an
// ignored layer still drops its crowd from the look.
TEST(PhysicsBroadPhase, OneSidedCrowdLooksFindEveryPairLowerSlotFirst) {
  Lcg rng;
  constexpr int kCount = 70;
  std::vector<Bounds> bounds;
  std::vector<int> moving;
  std::vector<uint64_t> crowdOf;
  for (int i = 0; i < kCount; ++i) {
    const Vector3 centre{rng.Next() * 3, rng.Next() * 3, 0};
    const float pick = rng.Next();
    // Crowds 7 (5 or so blades) and 9 (the pile) never pair within; 0 does.
    const uint64_t crowd = pick < 0.08f ? 7 : pick < 0.12f ? 0 : 9;
    bounds.push_back(Bounds::FromCenterExtents(centre, crowd == 7 ? Vector3(0.5f, 0.05f, 0.05f) : Vector3(0.15f)));
    moving.push_back(i);
    crowdOf.push_back(crowd);
  }
  auto crowd = [&](int s) { return crowdOf[s]; };
  // The blades ignore layer 2, which every third coin has.
  auto bits = [&](int s) {
    const uint64_t own = crowdOf[s] == 9 && s % 3 == 0 ? 0b100 : crowdOf[s] == 7 ? 0b1 : 0b10;
    return LayerBits{own, crowdOf[s] == 7 ? uint64_t{0b100} : 0};
  };
  auto keep = [&](int a, int b) {
    if (crowdOf[a] == crowdOf[b] && crowdOf[a] != 0) return false;
    return !(bits(a).ignores & bits(b).own) && !(bits(b).ignores & bits(a).own);
  };
  SpeedUp* oneSide = SpeedUp::Find("one-side-looks");
  ASSERT_NE(oneSide, nullptr);
  std::vector<SlotPair> sides[2];
  for (const bool on : {true, false}) {
    oneSide->Set(on);
    BroadPhase bp;
    bp.Reset(moving, {});
    bp.FindPairs(bounds, true, sides[on], keep, crowd, bits);
    for (const SlotPair& p : sides[on]) EXPECT_LT(p.a, p.b) << "on " << on;
    bp.SortByKey(bounds.size(), sides[on]);
  }
  oneSide->Set(true);
  PairSet expected;
  for (const auto& p : BruteForce(bounds, kCount))
    if (keep(p.first, p.second)) expected.insert(p);
  EXPECT_EQ(Canonical(sides[true]), expected);
  ASSERT_EQ(sides[true].size(), sides[false].size());
  for (size_t i = 0; i < sides[true].size(); ++i)
    EXPECT_TRUE(sides[true][i].a == sides[false][i].a && sides[true][i].b == sides[false][i].b) << i;
}

// A handful of still colliders is walked one by one, and a look that misses
// the bounds round all of them skips them: a NaN member must not shrink
// those bounds over the others, nor may one reaching to infinity be lost.
TEST(PhysicsBroadPhase, FewStillSkippedWholeMissNoPair) {
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  std::vector<Bounds> bounds = {Bounds::FromCenterExtents({0, 0, 0}, Vector3(0.2f))};  // the mover
  std::vector<int> still;
  for (int i = 0; i < 5; ++i) {
    bounds.push_back(Bounds::FromCenterExtents({i * 1.0f, 0, 0}, Vector3(0.3f)));
    still.push_back(i + 1);
  }
  bounds[2].min.y = nan;
  bounds[4] = Bounds{{3, -1, -1}, {inf, 1, 1}};
  SpeedUp* stillBounds = SpeedUp::Find("still-bounds");
  ASSERT_NE(stillBounds, nullptr);
  for (float x = -2.0f; x < 12.0f; x += 0.25f) {
    bounds[0] = Bounds::FromCenterExtents({x, 0, 0}, Vector3(0.2f));
    std::vector<SlotPair> sides[2];
    for (const bool on : {true, false}) {
      stillBounds->Set(on);
      BroadPhase bp;
      bp.Reset({0}, still);
      bp.FindPairs(bounds, true, sides[on]);
    }
    stillBounds->Set(true);
    EXPECT_EQ(Canonical(sides[true]), BruteForce(bounds, 1)) << x;
    ASSERT_EQ(sides[true].size(), sides[false].size()) << x;
  }
}
