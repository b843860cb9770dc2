#pragma once
// The price of the next purchase of a growing-price button (the three
// upgrades and the merge): a base, a linear step and a triangular term,
//   floor(expoRatio * s(s+1)/2 + baseValue + s * trunc(increaseAmount))
// for s purchases made so far, summed in single precision as the prices
// were first tuned (base 10, step 10, ratio 0.3 gives 10, 20, 30, 41, 53 ...).
namespace Game::Scripts::Play {

// A price past the int range (a damaged purchase count) stops at the
// largest int; a negative count prices as none.
int IncrementalPrice(int step, int baseValue, float increaseAmount, float expoRatio);

}  // namespace Game::Scripts::Play
