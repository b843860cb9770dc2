#pragma once
// A switch for one speed-up of the engine or the game. Every speed-up plays
// exactly the game of the plain path it replaces; its switch lets a run take
// the plain path instead, so that a state trace of both runs can show they
// are the same (`slicemint sim --slow NAME --trace FILE`). Switches are
// process-wide, on by default, and set before a run starts.
//
// A speed-up is a namespace-scope object in the file whose hot path it
// guards: `SpeedUp kQuietStays{"stays", "trigger stays only to handlers"};`
// and `if (kQuietStays.on())`. Reading one is a plain bool load.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class SpeedUp {
 public:
  SpeedUp(const char* name, const char* what);
  SpeedUp(const SpeedUp&) = delete;
  SpeedUp& operator=(const SpeedUp&) = delete;

  bool on() const { return on_; }
  void Set(bool on) { on_ = on; }
  const char* name() const { return name_; }
  const char* what() const { return what_; }

  // Every speed-up of the build, by name.
  static std::vector<SpeedUp*> All();
  static SpeedUp* Find(std::string_view name);
  static void SetAll(bool on);
  // Turns off each of a comma-separated list of names ("all" for every
  // one); false, naming the first unknown name in `error`, changing nothing.
  static bool TurnOff(std::string_view names, std::string& error);
  // The names, comma-separated, for help texts and messages.
  static std::string Describe();

 private:
  const char* name_;
  const char* what_;
  bool on_ = true;
};

}  // namespace Platform
