#pragma once
// A component that writes every lifecycle step it receives to a shared log,
// as "<label>.<Step>", so tests can compare whole orders at once.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace Platform::Testing {

using Log = std::vector<std::string>;

class Probe : public Component {
 public:
  Probe(Log* log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  void Note(const char* step) { log_->push_back(label_ + "." + step); }
  Log* log_;
  std::string label_;
};

}  // namespace Platform::Testing
