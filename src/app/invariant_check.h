#pragma once
// `sim --check-every S`: the promises a long run must keep, checked every S
// seconds of play (a soak run checks every game minute):
//  - money equals the sum of its changes (TotalEarn - TotalSpend);
//  - the grid holds no more pipes than its capacity, and every pipe's queue
//    holds one or two coins;
//  - no pop-up stays open for more than kStuckPopUpSeconds of play;
//  - no routine or tween outlives the pass after its object was destroyed;
//  - the number of scene objects stays under kObjectCeiling.
// A broken promise is one line on standard error; the run goes on, and
// fails at the end.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace App {

class GameSession;

class InvariantCheck {
 public:
  static constexpr double kStuckPopUpSeconds = 600;
  // A full grid (12 x 12 pipes of two coins, each coin with the looks of
  // every level) is about 20000 objects; twice that is a leak.
  static constexpr size_t kObjectCeiling = 40000;
  static constexpr int kReportedErrors = 20;

  // Every S seconds of play at fps frames a second; false for S <= 0.
  bool Open(double everySeconds, int fps, std::string& error);
  bool open() const { return framesPerCheck_ > 0; }
  // After every frame: the pop-up clock, the follow-up of stale routines
  // and tweens, and, once an interval is over, the whole check.
  void AfterFrame(GameSession& session, uint64_t frame);

  uint64_t checks() const { return checks_; }
  uint64_t errors() const { return errors_; }
  size_t peakObjects() const { return peakObjects_; }
  // "invariants: N checks over H h of play, E broken; at most P objects"
  std::string Summary() const;

 private:
  void CheckAll(GameSession& session);
  void CheckMoney();
  void CheckGrid();
  void CheckObjects();
  void NoteStale();
  void CheckStaleGone();
  void TrackPopUp();
  void Broken(const std::string& what);

  uint64_t framesPerCheck_ = 0;
  int fps_ = 60;
  uint64_t frame_ = 0;
  uint64_t checks_ = 0;
  uint64_t errors_ = 0;
  size_t peakObjects_ = 0;
  std::optional<uint64_t> popUpSince_;  // frame the open pop-up opened
  bool popUpReported_ = false;
  bool totalsFull_ = false;  // the totals stopped at the int limit
  // Seen on a destroyed object at the last check; must be gone a frame later.
  std::set<uint64_t> staleRoutines_;
  std::set<std::pair<uint32_t, uint64_t>> staleTweens_;
  bool followUp_ = false;
};

}  // namespace App
