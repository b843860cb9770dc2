#pragma once
// Static multicast notification: Event<int> OnSomething; handlers subscribe
// with a callable and get a token to unsubscribe. Raising with no subscriber
// does nothing; subscribing or unsubscribing inside a handler is safe (a
// handler added during a raise is first called by the next raise).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

// Dropped handlers are swept out once they outnumber the live ones, not at
// every drop: a coin that leaves unsubscribes without moving every handler
// behind it. Off, every drop sweeps at once.
bool EventsSweepLazily();
// A handler dropped by its token is found by halves: the handlers stay in
// the order of their tokens, a dropped one keeping its token until swept.
// Off, every drop by token walks them all.
bool EventsFindTokensByHalves();

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Subscribe(Handler h, const void* owner = nullptr) {
    const Token t = ++lastToken_;
    entries_.push_back({t, owner, std::move(h), false});
    return t;
  }
  void Unsubscribe(Token t) {
    if (EventsFindTokensByHalves()) {
      const auto it = std::lower_bound(entries_.begin(), entries_.end(), t,
                                       [](const Entry& e, Token at) { return e.token < at; });
      if (it != entries_.end() && it->token == t) Drop(*it);
    } else {
      for (auto& e : entries_)
        if (e.token == t) Drop(e);
    }
    Compact();
  }
  // Drops every handler subscribed with this owner.
  void UnsubscribeAll(const void* owner) {
    for (auto& e : entries_)
      if (e.owner == owner && owner != nullptr) Drop(e);
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) Drop(e);
    Compact();
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (entries_[i].dropped) continue;
      // Copy: the handler may unsubscribe itself and must still finish.
      Handler h = entries_[i].handler;
      h(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Raise(args...); }

  size_t count() const {
    size_t n = 0;
    for (auto& e : entries_) n += !e.dropped;
    return n;
  }
  bool empty() const { return count() == 0; }

 private:
  struct Entry {
    Token token;  // kept once dropped: the entries stay in token order
    const void* owner;
    Handler handler;
    bool dropped = false;
  };
  void Drop(Entry& e) {
    if (!e.dropped) ++dropped_;
    e.dropped = true;
    e.owner = nullptr;
  }
  void Compact() {
    if (raising_ > 0 || dropped_ == 0) return;
    if (dropped_ * 2 <= entries_.size() && EventsSweepLazily()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dropped; });
    dropped_ = 0;
  }
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
  int raising_ = 0;
  size_t dropped_ = 0;  // entries with token 0, not yet swept
};

}  // namespace Platform
