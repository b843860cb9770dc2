#include "platform/core/object.h"

namespace Platform {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), token_(std::make_shared<LifeToken>()) {}

Object::~Object() { token_->alive = false; }

void Object::Revive() {
  id_ = g_nextId++;
  alive_ = true;
  token_->alive = true;
}

}  // namespace Platform
