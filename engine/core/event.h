#pragma once
// Multicast events. Subscribing returns a token; Unsubscribe(token) removes exactly that
// handler. Raise calls the handlers in subscription order over a snapshot taken when the
// raise starts: a handler added during a raise is not called by it, one removed during it
// still is. Raising with no handler does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) {
    const EventToken token = ++next_token_;
    handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  // Returns true when the token named a live subscription.
  bool Unsubscribe(EventToken token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->token == token) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }
  void Raise(Args... args) const {
    if (handlers_.empty()) return;
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(handlers_.size());
    for (const auto& entry : handlers_) snapshot.push_back(entry.fn);
    for (const auto& fn : snapshot) (*fn)(args...);
  }
  void operator()(Args... args) const { Raise(args...); }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<Handler> fn;
  };
  std::vector<Entry> handlers_;
  EventToken next_token_ = 0;
};

// Removes its subscription when destroyed (or on Disconnect). Movable, not copyable.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  template <typename... Args>
  ScopedConnection(Event<Args...>& event, EventToken token)
      : disconnect_([&event, token] { event.Unsubscribe(token); }) {}
  template <typename... Args, typename F>
  static ScopedConnection Connect(Event<Args...>& event, F&& handler) {
    return ScopedConnection(event, event.Subscribe(std::forward<F>(handler)));
  }
  ScopedConnection(ScopedConnection&& o) noexcept : disconnect_(std::move(o.disconnect_)) {
    o.disconnect_ = nullptr;
  }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      disconnect_ = std::move(o.disconnect_);
      o.disconnect_ = nullptr;
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { Disconnect(); }
  void Disconnect() {
    if (disconnect_) {
      auto fn = std::move(disconnect_);
      disconnect_ = nullptr;
      fn();
    }
  }
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// A bag of scoped connections, for components that subscribe several handlers on enable
// and drop exactly those on disable.
class Connections {
 public:
  template <typename... Args, typename F>
  void Add(Event<Args...>& event, F&& handler) {
    list_.push_back(ScopedConnection::Connect(event, std::forward<F>(handler)));
  }
  void Clear() { list_.clear(); }
  std::size_t size() const { return list_.size(); }

 private:
  std::vector<ScopedConnection> list_;
};

}  // namespace engine
