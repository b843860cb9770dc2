#pragma once
// `sim --series FILE --series-every S`: one player's course of play for the
// balance report. Every S seconds of play a sample (money, money earned so
// far by source, highest coin level, platform size); on every frame the
// first moment each coin level and each platform size is reached. At the
// end the upgrades bought and the offers shown, claimed and declined are
// read back from what the run appended to analytics.jsonl, and the whole
// series is written as one JSON object.
//
// Listens to: DiamondController::OnIncome while open. Reads the game only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cutting/income_source.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {
class ConditionAddCoin;
class DiamondController;
class SlotGridGenerator;
}  // namespace Game::Scripts::Play

namespace App {

class GameSession;

class SeriesRecorder {
 public:
  SeriesRecorder() = default;
  ~SeriesRecorder();
  SeriesRecorder(const SeriesRecorder&) = delete;
  SeriesRecorder& operator=(const SeriesRecorder&) = delete;

  // Checks the interval and that FILE can be written (it is written at the
  // end); false with a reason. Call before the session starts: the run's
  // analytics are the lines appended from then on.
  bool Open(const std::filesystem::path& file, double everySeconds, int fps,
            const std::filesystem::path& dataDir, std::string& error);
  bool open() const { return open_; }
  void AfterFrame(GameSession& session, uint64_t frame);
  // The last sample, the analytics read back, the file written. Times are
  // seconds of play, over all the sessions of the run (absences left out).
  bool Finish(GameSession& session, uint64_t frame, std::string& error);

 private:
  void Sample(uint64_t frame);
  void CheckMilestones(uint64_t frame);
  double Seconds(uint64_t frame) const { return static_cast<double>(frame) / fps_; }
  nlohmann::ordered_json ReadAnalytics() const;

  bool open_ = false;
  std::filesystem::path file_;
  std::filesystem::path analytics_;
  uintmax_t analyticsStart_ = 0;  // bytes of analytics.jsonl from earlier runs
  uint64_t framesPerSample_ = 60;
  int fps_ = 60;
  uint64_t played_ = 0;  // frames of play over every session of the run
  uint64_t lastSessionFrame_ = 0;
  std::vector<double> sessionStarts_{0.0};  // seconds of play when each began
  uint64_t lastSampled_ = UINT64_MAX;
  std::array<double, Game::Scripts::Play::kIncomeSources.size()> earned_{};
  bool sceneSeen_ = false;  // the grid and its slots were found once
  int coinLevel_ = -1;
  int platform_ = -1;
  // Found once and kept while they live.
  Platform::Ref<Game::Scripts::Play::DiamondController> account_;
  Platform::Ref<Game::Scripts::Play::SlotGridGenerator> grid_;
  Platform::Ref<Game::Scripts::Play::ConditionAddCoin> slots_;
  nlohmann::ordered_json samples_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json coinLevels_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json platformSizes_ = nlohmann::ordered_json::array();
};

}  // namespace App
