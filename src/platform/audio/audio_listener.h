#pragma once
// The listener's global pause: every sound holds while it is set (an
// advertisement on screen sets it).
namespace Platform {

class AudioListener {
 public:
  static void SetPause(bool paused);
  static bool pause();
};

}  // namespace Platform
