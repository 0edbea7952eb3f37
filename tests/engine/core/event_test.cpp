/*
 * Checks what an event promises its listeners: the order of calls, what happens when handlers come
 * or go while a raise is running, and how long a subscription lasts. The handlers write to local
 * counters and lists captured by reference, and the expectations compare those after each raise.
 * Later tests subscribe through scoped connections, a connection group and a sink, and two of them
 * destroy the event before letting go of the connection. The last part separates listening from
 * raising, partly at compile time.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Connections;
using engine::Event;
using engine::EventToken;
using engine::OwnedEvent;
using engine::ScopedConnection;
using engine::Sink;

TEST(Event, RaisesInSubscriptionOrder) {
  Event<int> e;
  std::vector<std::string> calls;
  e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, RaiseWithNoHandlerDoesNothing) {
  Event<> e;
  e.Raise();
  EXPECT_TRUE(e.empty());
}

TEST(Event, HandlerAddedDuringRaiseIsNotCalledByIt) {
  Event<> e;
  int late = 0;
  // The second raise calls the handler added by the first and adds another, which again has to
  // wait, so late is 1 and not 2.
  e.Subscribe([&] { e.Subscribe([&] { ++late; }); });
  e.Raise();
  EXPECT_EQ(late, 0);
  e.Raise();
  EXPECT_EQ(late, 1);
}

TEST(Event, HandlerRemovedDuringRaiseIsStillCalledByIt) {
  Event<> e;
  int second = 0;
  // Declared before the first handler, which captures it by reference: the real token arrives only
  // with the second Subscribe, but before the raise. In the second raise the token is already gone
  // and Unsubscribe simply finds nothing.
  EventToken t2 = 0;
  e.Subscribe([&] { e.Unsubscribe(t2); });
  t2 = e.Subscribe([&] { ++second; });
  e.Raise();
  EXPECT_EQ(second, 1);
  e.Raise();
  EXPECT_EQ(second, 1);
}

TEST(Event, UnsubscribeRemovesExactlyThatHandler) {
  Event<> e;
  int a = 0, b = 0;
  auto ta = e.Subscribe([&] { ++a; });
  e.Subscribe([&] { ++b; });
  EXPECT_TRUE(e.Unsubscribe(ta));
  EXPECT_FALSE(e.Unsubscribe(ta));
  e.Raise();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(Event, ScopedConnectionDisconnectsOnDestruction) {
  Event<> e;
  int n = 0;
  {
    auto c = ScopedConnection::Connect(e, [&] { ++n; });
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(e.empty());
}

TEST(Event, ConnectionOutlivingItsEventDisconnectsSafely) {
  auto event = std::make_unique<Event<>>();
  auto c = ScopedConnection::Connect(*event, [] {});
  event.reset();
  c.Disconnect();
  EXPECT_FALSE(c.connected());
}

// A listener holding only the sink hears the owner's raises and lets go exactly its own
// handler; an empty sink subscribes nothing; a sink's connection may outlive the event.
TEST(Event, SinkSubscribesWithoutRaisingAndConnectionsLetGo) {
  auto event = std::make_unique<Event<int>>();
  std::vector<int> heard;
  Sink<int> sink(*event);
  Connections listener;
  EXPECT_TRUE(listener.Add(sink, [&](int v) { heard.push_back(v); }));
  auto other = sink.Connect([&](int v) { heard.push_back(-v); });
  event->Raise(2);
  // Only the group's handler goes: raising 2 gave 2 and -2, raising 3 gives just -3 from the other
  // connection.
  listener.Clear();
  event->Raise(3);
  EXPECT_EQ(heard, (std::vector<int>{2, -2, -3}));

  EXPECT_FALSE(listener.Add(Sink<int>{}, [](int) {}));
  EXPECT_EQ(listener.size(), 0u);
  EXPECT_FALSE(Sink<int>{}.Connect([](int) {}).connected());

  event.reset();
  other.Disconnect();  // under the sanitizers: touches nothing freed
  EXPECT_FALSE(other.connected());
}

// An owned event: everyone may listen (directly, through a sink or a connection), only the
// owner raises; raising from outside does not compile.
namespace {
// The probe goes through a const reference, so it also requires that Raise can be called on a
// const event, as RaiseChanged does from a const method.
template <typename E>
concept RaisableFromOutside = requires(const E& e) {
  e.Raise();
};

class Hub {
 public:
  OwnedEvent<Hub> changed;
  void RaiseChanged() const { changed.Raise(); }
};
}  // namespace

static_assert(RaisableFromOutside<Event<>>);
static_assert(!RaisableFromOutside<OwnedEvent<Hub>>);

TEST(Event, OwnedEventIsHeardByEveryKindOfListenerAndRaisedByItsOwner) {
  Hub hub;
  std::vector<char> heard;
  hub.changed.Subscribe([&] { heard.push_back('s'); });
  Connections connections;
  connections.Add(Sink<>(hub.changed), [&] { heard.push_back('k'); });
  auto scoped = ScopedConnection::Connect(hub.changed, [&] { heard.push_back('c'); });
  hub.RaiseChanged();
  EXPECT_EQ(heard, (std::vector<char>{'s', 'k', 'c'}));
}
