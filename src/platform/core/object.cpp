#include "platform/core/object.h"

#include "platform/core/kept_blocks.h"

namespace Platform {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), token_(std::allocate_shared<LifeToken>(KeptAllocator<LifeToken>())) {}

void* Object::operator new(std::size_t size) { return KeptBlocks::Take(size); }
void Object::operator delete(void* block, std::size_t size) noexcept { KeptBlocks::Give(block, size); }

Object::~Object() { token_->alive = false; }

void Object::Revive() {
  id_ = g_nextId++;
  alive_ = true;
  token_->alive = true;
}

}  // namespace Platform
