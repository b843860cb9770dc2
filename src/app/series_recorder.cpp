#include "app/series_recorder.h"

#include <cmath>
#include <fstream>

#include "app/game_session.h"
#include "cutting/diamond_controller.h"
#include "merge/condition_add_coin.h"
#include "merge/slot_grid_generator.h"
#include "platform/services/analytics_sink.h"

namespace App {

namespace {

using Game::Scripts::Play::DiamondController;
using Game::Scripts::Play::IncomeSource;
using nlohmann::ordered_json;

// What was found, else a fresh search when `search` allows one: every frame
// until the game scene is first there, then once a second of play (while a
// scene is away, searching every frame would walk every object each time).
template <class T>
T* Held(Platform::Ref<T>& ref, bool search) {
  if (!ref && search) ref = Platform::Engine::Current().FindFirst<T>();
  return ref.get();
}

// Rounded to the cent (and the millisecond for times), so a series reads
// the same on every machine and diffs show real changes only.
double Cents(double value) { return std::round(value * 100.0) / 100.0; }
double Millis(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// The first parameter of a main-service event: {"params": {"key": "value"}}.
std::pair<std::string, std::string> FirstParam(const ordered_json& line) {
  const auto params = line.find("params");
  if (params == line.end() || !params->is_object() || params->empty()) return {};
  const auto first = params->begin();
  return {first.key(), first->is_string() ? first->get<std::string>() : first->dump()};
}

// "Speed_incremental_button" -> "Speed"; "merge_incremental_button" -> "Merge".
std::string UpgradeName(const std::string& key) {
  static const std::string suffix = "_incremental_button";
  std::string name = key.size() > suffix.size() ? key.substr(0, key.size() - suffix.size()) : key;
  if (name == "merge") name = "Merge";
  return name;
}

}  // namespace

SeriesRecorder::~SeriesRecorder() { DiamondController::OnIncome.UnsubscribeAll(this); }

bool SeriesRecorder::Open(const std::filesystem::path& file, double everySeconds, int fps,
                          const std::filesystem::path& dataDir, std::string& error) {
  if (!(everySeconds > 0) || !std::isfinite(everySeconds)) {
    error = "--series-every: a number of seconds above 0";
    return false;
  }
  // Known to be writable before the game plays for hours.
  std::error_code made;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), made);
  if (!std::ofstream(file, std::ios::app)) {
    error = "--series: cannot write '" + file.string() + "'";
    return false;
  }
  file_ = file;
  fps_ = fps;
  framesPerSample_ = static_cast<uint64_t>(std::max(1.0, std::round(everySeconds * fps)));
  analytics_ = dataDir / Platform::AnalyticsSink::kFileName;
  std::error_code ec;
  analyticsStart_ = std::filesystem::exists(analytics_, ec) ? std::filesystem::file_size(analytics_, ec) : 0;
  if (ec) analyticsStart_ = 0;
  DiamondController::OnIncome.Subscribe(
      [this](float amount, IncomeSource source) { earned_[static_cast<size_t>(source)] += amount; }, this);
  open_ = true;
  return true;
}

// The recorder counts the frames itself: a player who closes the game and
// comes back (the casual bot) starts the engine's count again, while the
// series runs on over all of the player's play.
void SeriesRecorder::AfterFrame(GameSession&, uint64_t sessionFrame) {
  if (!open_) return;
  // A new session: its analytics times count from its own start.
  if (sessionFrame < lastSessionFrame_) sessionStarts_.push_back(Seconds(played_ + 1 - sessionFrame));
  lastSessionFrame_ = sessionFrame;
  const uint64_t frame = ++played_;
  CheckMilestones(frame);
  if (frame % framesPerSample_ == 0) Sample(frame);
}

void SeriesRecorder::CheckMilestones(uint64_t frame) {
  const bool search = !sceneSeen_ || frame % static_cast<uint64_t>(fps_) == 0;
  auto* grid = Held(grid_, search);
  auto* slots = Held(slots_, search);
  sceneSeen_ = sceneSeen_ || (grid && slots);
  if (grid && grid->MaxIndex() > coinLevel_) {
    coinLevel_ = grid->MaxIndex();
    coinLevels_.push_back({{"level", coinLevel_}, {"t", Millis(Seconds(frame))}});
  }
  if (slots && slots->capacity() > std::max(platform_, 0)) {
    platform_ = slots->capacity();
    platformSizes_.push_back({{"size", platform_}, {"t", Millis(Seconds(frame))}});
  }
}

void SeriesRecorder::Sample(uint64_t frame) {
  if (frame == lastSampled_) return;
  lastSampled_ = frame;
  DiamondController* account = Held(account_, true);
  ordered_json income = ordered_json::object();
  for (IncomeSource source : Game::Scripts::Play::kIncomeSources)
    income[std::string(IncomeSourceName(source))] = Cents(earned_[static_cast<size_t>(source)]);
  samples_.push_back({{"t", Millis(Seconds(frame))},
                      {"money", Cents(account ? account->DiamondAmount() : 0.0f)},
                      {"income", std::move(income)},
                      {"coinLevel", std::max(coinLevel_, 0)},
                      {"platform", std::max(platform_, 0)}});
}

// The run's own lines of analytics.jsonl: upgrades bought and offers
// shown, claimed and declined, with their times.
ordered_json SeriesRecorder::ReadAnalytics() const {
  ordered_json upgrades = ordered_json::array(), offers = ordered_json::array();
  std::ifstream in(analytics_);
  in.seekg(static_cast<std::streamoff>(analyticsStart_));
  // Each session's lines count from its own start, so a time that goes
  // back is the next session's: it moves on by where that one began.
  size_t session = 0;
  double last = 0;
  for (std::string text; std::getline(in, text);) {
    const ordered_json line = ordered_json::parse(text, nullptr, false);
    if (!line.is_object() || line.value("service", "") != "main") continue;
    const std::string event = line.value("event", "");
    const double own = line.value("t", 0.0);
    if (own < last && session + 1 < sessionStarts_.size()) ++session;
    last = own;
    const double t = Millis(own + sessionStarts_[session]);
    const auto [key, value] = FirstParam(line);
    if (event == "incremental_button") {
      upgrades.push_back({{"t", t}, {"upgrade", UpgradeName(key)}, {"with", value}});
    } else if (event == "offer_shown_event" || event == "offer_declined_event") {
      offers.push_back({{"t", t}, {"offer", value}, {"event", event == "offer_shown_event" ? "shown" : "declined"}});
    } else if (event == "offer_claimed_event") {
      offers.push_back({{"t", t}, {"offer", key}, {"event", "claimed"}});
    }
  }
  return {{"upgrades", std::move(upgrades)}, {"offers", std::move(offers)}};
}

bool SeriesRecorder::Finish(GameSession&, uint64_t, std::string& error) {
  if (!open_) return true;
  const uint64_t frame = played_;
  CheckMilestones(frame);
  Sample(frame);
  ordered_json read = ReadAnalytics();
  ordered_json series = {{"every", Millis(static_cast<double>(framesPerSample_) / fps_)},
                         {"samples", std::move(samples_)},
                         {"coinLevels", std::move(coinLevels_)},
                         {"platformSizes", std::move(platformSizes_)},
                         {"upgrades", std::move(read["upgrades"])},
                         {"offers", std::move(read["offers"])}};
  DiamondController::OnIncome.UnsubscribeAll(this);
  open_ = false;
  const std::filesystem::path partial = file_.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << series.dump(1) << "\n";
    if (!out) {
      error = "--series: cannot write '" + file_.string() + "'";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file_, ec);
  if (ec) error = "--series: cannot write '" + file_.string() + "': " + ec.message();
  return !ec;
}

}  // namespace App
