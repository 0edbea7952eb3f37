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

// The subscribing side every event has: handlers are added and removed here. Raising is the
// business of the two kinds of event built on it: Event (whoever holds it raises) and
// OwnedEvent (only its owner raises).
template <typename... Args>
class Listenable {
 public:
  using Handler = std::function<void(Args...)>;

  Listenable(const Listenable&) = delete;
  Listenable& operator=(const Listenable&) = delete;

  EventToken Subscribe(Handler handler) {
    const EventToken token = ++state_->next_token;
    state_->handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  // Returns true when the token named a live subscription.
  bool Unsubscribe(EventToken token) { return Remove(*state_, token); }
  bool empty() const { return state_->handlers.empty(); }
  std::size_t size() const { return state_->handlers.size(); }

  // A remover that stays safe after the event itself is gone (its owner destroyed first).
  std::function<void()> Remover(EventToken token) {
    return [weak = std::weak_ptr<State>(state_), token] {
      if (auto state = weak.lock()) Remove(*state, token);
    };
  }

 protected:
  Listenable() : state_(std::make_shared<State>()) {}
  ~Listenable() = default;

  void Call(Args... args) const {
    if (state_->handlers.empty()) return;
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(state_->handlers.size());
    for (const auto& entry : state_->handlers) snapshot.push_back(entry.fn);
    for (const auto& fn : snapshot) (*fn)(args...);
  }
  void RemoveAll() { state_->handlers.clear(); }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<Handler> fn;
  };
  struct State {
    std::vector<Entry> handlers;
    EventToken next_token = 0;
  };
  static bool Remove(State& state, EventToken token) {
    for (auto it = state.handlers.begin(); it != state.handlers.end(); ++it) {
      if (it->token == token) {
        state.handlers.erase(it);
        return true;
      }
    }
    return false;
  }
  std::shared_ptr<State> state_;
};

template <typename... Args>
class Event : public Listenable<Args...> {
 public:
  Event() = default;
  void Raise(Args... args) const { this->Call(args...); }
  void operator()(Args... args) const { Raise(args...); }
  void Clear() { this->RemoveAll(); }
};

// An event only `Owner` raises. A hub declares its events this way: anyone may listen, and
// raising goes through the operations the hub offers, which say who raises what.
template <typename Owner, typename... Args>
class OwnedEvent : public Listenable<Args...> {
 public:
  OwnedEvent() = default;

 private:
  friend Owner;
  void Raise(Args... args) const { this->Call(args...); }
};

// Removes its subscription when destroyed (or on Disconnect); harmless when the event went
// first. Movable, not copyable.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  template <typename... Args>
  ScopedConnection(Listenable<Args...>& event, EventToken token)
      : disconnect_(event.Remover(token)) {}
  template <typename... Args, typename F>
  static ScopedConnection Connect(Listenable<Args...>& event, F&& handler) {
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

// The subscribe-only side of an Event: what an owner hands to listeners, so that they can
// add and remove handlers but not raise. Empty (false) when there is no event to listen to.
template <typename... Args>
class Sink {
 public:
  Sink() = default;
  Sink(Listenable<Args...>& event) : event_(&event) {}  // NOLINT(google-explicit-constructor)
  explicit operator bool() const { return event_ != nullptr; }

  // Subscribes; the connection removes exactly this handler when it goes. An empty sink
  // subscribes nothing and gives an unconnected connection.
  template <typename F>
  ScopedConnection Connect(F&& handler) const {
    if (!event_) return {};
    return ScopedConnection::Connect(*event_, std::forward<F>(handler));
  }

 private:
  Listenable<Args...>* event_ = nullptr;
};

// A bag of scoped connections, for components that subscribe several handlers on enable
// and drop exactly those on disable.
class Connections {
 public:
  template <typename... Args, typename F>
  void Add(Listenable<Args...>& event, F&& handler) {
    list_.push_back(ScopedConnection::Connect(event, std::forward<F>(handler)));
  }
  // Returns false, subscribing nothing, when the sink is empty.
  template <typename... Args, typename F>
  bool Add(const Sink<Args...>& sink, F&& handler) {
    if (!sink) return false;
    list_.push_back(sink.Connect(std::forward<F>(handler)));
    return true;
  }
  void Clear() { list_.clear(); }
  std::size_t size() const { return list_.size(); }

 private:
  std::vector<ScopedConnection> list_;
};

}  // namespace engine
