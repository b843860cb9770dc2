#pragma once
// A listener list on a UI element (a button's onClick, a slider's
// onValueChanged). The same multicast as Event, with the listener vocabulary
// UI code uses: AddListener returns a token for RemoveListener.
#include <functional>

#include "platform/core/event.h"

namespace Platform::UI {

template <class... Args>
class UIEvent {
 public:
  using Token = typename Event<Args...>::Token;

  Token AddListener(std::function<void(Args...)> listener, const void* owner = nullptr) {
    return event_.Subscribe(std::move(listener), owner);
  }
  void RemoveListener(Token token) { event_.Unsubscribe(token); }
  // Every listener added with this owner.
  void RemoveListeners(const void* owner) { event_.UnsubscribeAll(owner); }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(Args... args) { event_.Raise(args...); }
  size_t listenerCount() const { return event_.count(); }

 private:
  Event<Args...> event_;
};

}  // namespace Platform::UI
