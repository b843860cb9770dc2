#pragma once
// Every engine object (game object, component) carries a life token that weak
// handles share. Destroying the object flips the token, so every Ref to it
// reads as null from then on: the "null test" game code relies on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Platform {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // Objects come and go every frame: their blocks are kept (kept_blocks.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  uint64_t GetInstanceID() const { return id_; }
  bool IsAlive() const { return alive_; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 // Engine use only: the object is destroyed from now on.
  void MarkDead();
  // Engine use only: a destroyed object kept for reuse comes back as a new
  // one would (the next id). Its life token comes back alive too, so the
  // engine revives only objects no handle outside the kept copy still holds.
  void Revive();

 private:
  template <class T>
  friend class Handle;
  uint64_t id_;
  bool alive_ = true;  // mirrors the token, read without a pointer chase
  uint32_t slot_;      // in the table of objects that Handles read
  std::shared_ptr<LifeToken> token_;
};

// Every object's place in one table, with a generation that grows when the
// object dies or leaves: what a Handle compares against.
class ObjectTable {
 public:
  static uint32_t Enter(Object* o);
  static void Leave(uint32_t slot);
  static void Retire(uint32_t slot) { ++Table().generations[slot]; }
  static uint32_t Generation(uint32_t slot) { return Table().generations[slot]; }
  static Object* At(uint32_t slot) { return Table().objects[slot]; }

 private:
  struct Slots {
    std::vector<Object*> objects{nullptr};  // slot 0 is no object
    std::vector<uint32_t> generations{1u};
    std::vector<uint32_t> free;
  };
  // Never destroyed: objects may be freed by statics' destructors at exit.
  static Slots& Table() {
    static Slots* slots = new Slots;
    return *slots;
  }
};

// A weak handle that fits in a callback's own few bytes, so that a tween's
// OnComplete or an Invoke made for every coin asks the heap for nothing:
// eight bytes, trivially copied. It reads as null once its object is
// destroyed, and stays null if a kept copy brings the object back as a new
// one. Unlike Ref it does not keep a kept copy from being taken again.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) {
    const Object* o = target;
    if (o && o->IsAlive()) {
      slot_ = o->slot_;
      generation_ = ObjectTable::Generation(slot_);
    }
  }
  T* get() const {
    if (generation_ == 0 || ObjectTable::Generation(slot_) != generation_) return nullptr;
    return static_cast<T*>(ObjectTable::At(slot_));
  }
  explicit operator bool() const { return get() != nullptr; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0: no object
};

// A weak handle to an engine object. Reads as null once the target is
// destroyed (at the end of the frame for Destroy, at once for DestroyImmediate).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    token_.reset();
    return *this;
  }

  T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  void Reset(T* target) {
    ptr_ = target;
    if (target) {
      token_ = static_cast<const Object*>(target)->lifeToken();
    } else {
      token_.reset();
    }
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

static_assert(std::is_trivially_copyable_v<Handle<Object>> && sizeof(Handle<Object>) == 8,
              "a Handle must fit a std::function's own buffer beside a pointer");

// Alive test for raw pointers kept within a frame.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace Platform
