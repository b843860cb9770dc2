/*
 * Keeps the parameters in one flat list searched by name, each with a kind and a single number
 * that the setters write through one lookup. Reads match name and kind together, so they neither
 * create nor retype an entry. Events are raised after the new value is stored, so a handler
 * already sees it.
 */
#include "platform/render/animator.h"

#include "platform/core/time.h"

namespace Platform {

// The name alone identifies an entry: writing a Bool's name as an Int retypes it, and GetBool then
// gives false. A later push_back may move the entry, so callers use the reference at once.
Animator::Parameter& Animator::Write(std::string_view name, Kind kind) {
  for (Parameter& p : parameters_)
    if (p.name == name) {
      p.kind = kind;
      return p;
    }
  parameters_.push_back({std::string(name), kind, 0});
  return parameters_.back();
}

const Animator::Parameter* Animator::Find(std::string_view name, Kind kind) const {
  for (const Parameter& p : parameters_)
    if (p.name == name && p.kind == kind) return &p;
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  Write(name, Kind::Trigger).number = 1;
  // A copy: a handler may add parameters and move the one just written.
  const std::string fired(name);
  onTrigger.Raise(fired);
}

void Animator::ResetTrigger(std::string_view name) { Write(name, Kind::Trigger).number = 0; }

bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Trigger);
  return p && p->number != 0;
}

bool Animator::ConsumeTrigger(std::string_view name) {
  // Testing first keeps a query for an unknown trigger from adding a parameter.
  if (!GetTrigger(name)) return false;
  ResetTrigger(name);
  return true;
}

void Animator::SetBool(std::string_view name, bool value) { Write(name, Kind::Bool).number = value ? 1.0 : 0.0; }
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Bool);
  return p && p->number != 0;
}

void Animator::SetFloat(std::string_view name, float value) { Write(name, Kind::Float).number = value; }
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Float);
  return p ? static_cast<float>(p->number) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) { Write(name, Kind::Int).number = value; }
int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Int);
  return p ? static_cast<int>(p->number) : 0;
}

void Animator::Play(std::string_view stateName) {
  currentState_.assign(stateName);
  stateTime_ = 0;
  // A handler that calls Play again rewrites currentState_, so handlers get a copy of their own.
  const std::string entered(stateName);
  onPlay.Raise(entered);
}

void Animator::Update() { stateTime_ += Time::deltaTime() * speed; }

}  // namespace Platform
