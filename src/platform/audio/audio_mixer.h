#pragma once
// A mixer's named float parameters ("MasterVolume" in dB, ...). Setting a
// name that already exists does not allocate, so widgets may set it every
// frame. The backend reads parameters() to apply them.
//
// Owns: the parameters. Listens to: nothing. Raises: nothing.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

class AudioMixer {
 public:
  explicit AudioMixer(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // False (and nothing set) for an empty name or a value that is not finite.
  bool SetFloat(std::string_view parameter, float value);
  // False, leaving value untouched, when the parameter was never set.
  bool GetFloat(std::string_view parameter, float& value) const;
  bool ClearFloat(std::string_view parameter);
  const std::map<std::string, float, std::less<>>& parameters() const { return parameters_; }
  // Changes with every set that changes a value and every clear, so a
  // reader can skip a mixer that did not change.
  uint64_t version() const { return version_; }

 private:
  std::string name_;
  uint64_t version_ = 0;
  std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace Platform
