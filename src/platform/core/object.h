#pragma once
// Every engine object (game object, component) carries a life token that weak
// handles share. Destroying the object flips the token, so every Ref to it
// reads as null from then on: the "null test" game code relies on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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
  void MarkDead() {
    alive_ = false;
    token_->alive = false;
  }
  // Engine use only: a destroyed object kept for reuse comes back as a new
  // one would (the next id). Its life token comes back alive too, so the
  // engine revives only objects no handle outside the kept copy still holds.
  void Revive();

 private:
  uint64_t id_;
  bool alive_ = true;  // mirrors the token, read without a pointer chase
  std::shared_ptr<LifeToken> token_;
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

// Alive test for raw pointers kept within a frame.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace Platform
