/*
 * Watches a running game for broken promises and counts them without stopping it. AfterFrame is
 * the driver: it settles what the last check left open, samples the pop-up once a second, and runs
 * the full check when an interval is over. Findings go through Broken, which stamps them with the
 * current frame's time and limits the output. Open must succeed first, since it sets the frame
 * rate and interval that the later calls divide by.
 */
#include "app/invariant_check.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/game_session.h"
#include "cutting/coin_wrapper.h"
#include "cutting/diamond_controller.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/condition_add_coin.h"
#include "offers/pop_up_panel.h"
#include "platform/core/engine.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"

namespace App {

namespace {

using namespace Game::Scripts::Play;

Platform::Engine& Current() { return Platform::Engine::Current(); }

std::string Number(double v) {
  char buf[32];
  // Nine significant digits tell any two floats apart, while round values stay short: 600 prints
  // as "600".
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

// "Coin x1200, Pipe x40, ...": what a growing object count is made of.
std::string MostCommonNames() {
  std::unordered_map<std::string_view, size_t> counts;
  for (auto& scene : Current().scenes())
    for (auto& go : scene->objects()) ++counts[go->name()];
  std::vector<std::pair<std::string_view, size_t>> sorted(counts.begin(), counts.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string out;
  // At most five names are listed, the largest counts first; names with equal counts come in no
  // fixed order.
  for (size_t i = 0; i < sorted.size() && i < 5; ++i) {
    if (i) out += ", ";
    out += std::string(sorted[i].first) + " x" + std::to_string(sorted[i].second);
  }
  return out;
}

}  // namespace

bool InvariantCheck::Open(double everySeconds, int fps, std::string& error) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives; infinity
  // needs the second test.
  if (!(everySeconds > 0) || !std::isfinite(everySeconds)) {
    error = "--check-every: a number of seconds above 0";
    return false;
  }
  fps_ = fps;
  // At 60 fps, 60 seconds become 3600 frames. A tiny interval such as 0.001 s rounds to 0 and is
  // raised to 1, because 0 would mean "not open" and would be a zero divisor in AfterFrame.
  framesPerCheck_ = std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(everySeconds * fps)));
  return true;
}

void InvariantCheck::AfterFrame(GameSession& session, uint64_t frame) {
  // Stored before anything else, since Broken and Summary work out their times from it.
  frame_ = frame;
  if (!session.inGameScene()) return;
  // Must run before CheckAll, whose NoteStale overwrites the noted sets. With a check on every
  // frame, each frame first judges the old notes and then takes new ones.
  if (followUp_) CheckStaleGone();
  // Once a second of play: finding the panel walks the scene.
  if (frame % static_cast<uint64_t>(fps_) == 0) TrackPopUp();
  if (frame % framesPerCheck_ == 0) CheckAll(session);
  // A long run says how far it is, an hour of play at a time.
  if (frame % (3600 * static_cast<uint64_t>(fps_)) == 0) std::cerr << "slicemint sim: " << Summary() << "\n";
}

void InvariantCheck::CheckAll(GameSession&) {
  // Counts passes, not findings: one pass can add several errors.
  ++checks_;
  CheckMoney();
  CheckGrid();
  CheckObjects();
  NoteStale();
}

void InvariantCheck::CheckMoney() {
  const auto* diamonds = Current().FindFirst<DiamondController>();
  // AfterFrame lets only the game scene through, so a missing controller is itself a broken
  // promise.
  if (!diamonds) return Broken("no money controller in the game scene");
  // The totals are stored as ints and stop at the int limit (a greedy
  // player gets there after some 17 hours): from then on they no longer
  // add up to the money, so only the money's own sanity is left to check.
  if (diamonds->TotalEarn() == INT_MAX || diamonds->TotalSpend() == INT_MAX) {
    if (!totalsFull_) std::cerr << "slicemint sim: the money totals reached the int limit; money is no longer checked against them\n";
    // Keeps the notice to one line; the totals themselves choose this branch at each check.
    totalsFull_ = true;
    if (!std::isfinite(diamonds->DiamondAmount()) || diamonds->DiamondAmount() < 0)
      Broken("money " + Number(diamonds->DiamondAmount()) + " is not a sound amount");
    return;
  }
  const double money = diamonds->DiamondAmount();
  // The cast makes the subtraction run in double, so it cannot overflow an int. The tolerance
  // below is one coin for amounts up to 100000 and grows from there: at 50 million it is 500.
  const double changes = static_cast<double>(diamonds->TotalEarn()) - diamonds->TotalSpend();
  // Money is a float: past 2^24 its steps are wider than one coin.
  if (std::abs(money - changes) > std::max(1.0, std::abs(money) * 1e-5))
    Broken("money " + Number(money) + " is not the sum of its changes " + Number(changes));
}

void InvariantCheck::CheckGrid() {
  const auto* condition = Current().FindFirst<ConditionAddCoin>();
  const auto* spawner = Current().FindFirst<PipeSpawner>();
  if (!condition || !spawner) return Broken("no grid in the game scene");
  size_t pipes = 0;
  for (const auto& pipe : spawner->addedPipes) {
    // Empty slots are skipped, so the pipe number in a message counts filled slots only, from 0.
    if (!pipe) continue;
    ++pipes;
    size_t coins = 0;
    // Only real coins count: a queue of one coin and one null holds 1 and passes, a queue of two
    // nulls holds 0 and is reported.
    for (const auto& coin : pipe->coinsQue) coins += coin ? 1 : 0;
    if (coins < 1 || coins > 2)
      Broken("pipe " + std::to_string(pipes - 1) + " (level " + std::to_string(pipe->coinIndex) + ") holds " +
             std::to_string(coins) + " coins");
  }
  // Both the pipes found and the grid's own count are held against the capacity, so either one
  // running over is reported.
  const auto capacity = static_cast<size_t>(condition->capacity());
  if (pipes > capacity || static_cast<size_t>(condition->currentCount()) > capacity)
    Broken(std::to_string(pipes) + " pipes (counted " + std::to_string(condition->currentCount()) + ") on a grid of " +
           std::to_string(capacity));
}

void InvariantCheck::CheckObjects() {
  size_t objects = 0;
  // Objects of all loaded scenes count, not just those of the game scene.
  for (auto& scene : Current().scenes()) objects += scene->objects().size();
  // The peak is taken at checks only; a rise and fall between two checks does not show in it.
  peakObjects_ = std::max(peakObjects_, objects);
  if (objects > kObjectCeiling) Broken(std::to_string(objects) + " scene objects; most of them: " + MostCommonNames());
}

// A routine or tween on a destroyed object is stopped by the next pass over
// routines or tweens; noted now, it must be gone after the next frame.
void InvariantCheck::NoteStale() {
  // Notes from an earlier check must go, or an old id could be counted again.
  staleRoutines_.clear();
  staleTweens_.clear();
  Current().routines().ForEachOnDestroyedOwner([&](uint64_t id) { staleRoutines_.insert(id); });
  Current().Module<Platform::TweenManager>().ForEachOnDestroyedTarget(
      [&](uint32_t slot, uint64_t stamp) { staleTweens_.insert({slot, stamp}); });
  followUp_ = !staleRoutines_.empty() || !staleTweens_.empty();
}

void InvariantCheck::CheckStaleGone() {
  followUp_ = false;
  size_t routines = 0, tweens = 0;
  // Only ids noted at the check and still present count; objects destroyed since then get their
  // own grace. With 7 and 9 noted and 9 and 12 found now, one routine is reported. Tweens must
  // match in both slot and stamp.
  Current().routines().ForEachOnDestroyedOwner([&](uint64_t id) { routines += staleRoutines_.count(id); });
  Current().Module<Platform::TweenManager>().ForEachOnDestroyedTarget(
      [&](uint32_t slot, uint64_t stamp) { tweens += staleTweens_.count({slot, stamp}); });
  if (routines) Broken(std::to_string(routines) + " routines still run on destroyed objects");
  if (tweens) Broken(std::to_string(tweens) + " tweens still run on destroyed objects");
}

void InvariantCheck::TrackPopUp() {
  const auto* panel = Current().FindFirst<PopUpPanel>();
  if (!panel || !panel->ActivePopUp()) {
    // Closing resets both the clock and the report flag, so a later pop-up can be reported again.
    popUpSince_.reset();
    popUpReported_ = false;
    return;
  }
  if (!popUpSince_) popUpSince_ = frame_;
  // Counted from the first look that found it open. At 60 fps, 36000 frames give exactly 600 s,
  // which still passes; the next look, at 601 s, reports it, once per opening.
  const double open = static_cast<double>(frame_ - *popUpSince_) / fps_;
  if (open > kStuckPopUpSeconds && !popUpReported_) {
    popUpReported_ = true;
    Broken("the " + TovmarGame::Managers::MonetizationTypeName(*panel->ActivePopUp()) + " pop-up is open for " +
           Number(open) + " s");
  }
}

void InvariantCheck::Broken(const std::string& what) {
  ++errors_;
  // The first 20 findings are printed, the 21st prints the closing note, and later ones only raise
  // the count.
  if (errors_ <= static_cast<uint64_t>(kReportedErrors))
    std::cerr << "slicemint sim: invariant broken at " << Number(static_cast<double>(frame_) / fps_) << " s: " << what
              << "\n";
  else if (errors_ == kReportedErrors + 1)
    std::cerr << "slicemint sim: more invariants broken; only the count is kept\n";
}

std::string InvariantCheck::Summary() const {
  // The time comes from the last frame number passed in, so frames outside the game scene count
  // too: 648000 frames at 60 fps are 3 h.
  return "invariants: " + std::to_string(checks_) + " checks over " + Number(static_cast<double>(frame_) / fps_ / 3600) +
         " h of play, " + std::to_string(errors_) + " broken; at most " + std::to_string(peakObjects_) + " objects";
}

}  // namespace App
