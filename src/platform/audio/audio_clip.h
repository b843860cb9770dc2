#pragma once
// A sound as the game names it: "click", "cut", "payment" ... Samples are
// optional: headless runs only need a name and a length.
#include <string>
#include <vector>

namespace Platform {

struct AudioClip {
  std::string name;
  float length = 0;       // seconds at pitch 1
  int frequency = 44100;  // samples per second per channel
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1; may be empty
};

}  // namespace Platform
