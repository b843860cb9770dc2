/*
 * Gives each object an id, a table slot and a shared life token, and withdraws them so that a
 * Handle (by generation) and a Ref (by token) both read null after death.
 */
#include "platform/core/object.h"

#include "platform/core/kept_blocks.h"

namespace Platform {

namespace {
uint64_t g_nextId = 1;
}

Object::Object()
    : id_(g_nextId++), slot_(ObjectTable::Enter(this)), token_(std::allocate_shared<LifeToken>(KeptAllocator<LifeToken>())) {}

void* Object::operator new(std::size_t size) { return KeptBlocks::Take(size); }
void Object::operator delete(void* block, std::size_t size) noexcept { KeptBlocks::Give(block, size); }

Object::~Object() {
  token_->alive = false;
  ObjectTable::Leave(slot_);
}

void Object::MarkDead() {
  // Only the first call retires the slot; the object keeps the slot until its destructor runs.
  if (alive_) ObjectTable::Retire(slot_);
  alive_ = false;
  token_->alive = false;
}

uint32_t ObjectTable::Enter(Object* o) {
  Slots& t = Table();
  if (!t.free.empty()) {
    const uint32_t slot = t.free.back();
    t.free.pop_back();
    t.objects[slot] = o;
    return slot;
  }
  t.objects.push_back(o);
  t.generations.push_back(1);
  return static_cast<uint32_t>(t.objects.size() - 1);
}

void ObjectTable::Leave(uint32_t slot) {
  Slots& t = Table();
  t.objects[slot] = nullptr;
  // The generation outlives the occupant: a Handle made at 1 stays null when the slot is reused at
  // 2.
  ++t.generations[slot];
  t.free.push_back(slot);
}

void Object::Revive() {
  id_ = g_nextId++;
  alive_ = true;
  token_->alive = true;
}

}  // namespace Platform
