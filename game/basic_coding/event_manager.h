#pragma once
// The basic-programming engine's event hub. Pieces, sockets, panel buttons, the figure, the
// level and the victory screen talk only through these events. Subscribers add their
// handlers when they become active and remove exactly those when they become inactive
// (engine::Connections does both); handlers run in subscription order.
//
// Pieces and sockets travel as raw pointers, valid for the duration of the raise only (null
// for "none"); a handler that keeps one stores an engine::Handle. The victory animation is
// an engine template name.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace BasicCoding {

class Track;
class Socket;

class EventManager : public engine::Component {
 public:
  // The hub of the live game scene, or null when there is none (any more).
  static EventManager* current() { return current_.get(); }

  // Every event here: anyone listens, only the hub's Raise operations raise.
  template <typename... Args>
  using HubEvent = engine::OwnedEvent<EventManager, Args...>;

  // What listeners subscribe through: the subscribe-only side of `event` on the current hub,
  // empty (subscribing nothing) when there is none. With an engine::Connections:
  //   connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] { ... });
  template <typename... Args>
  static engine::Sink<Args...> Listen(HubEvent<Args...> EventManager::*event) {
    EventManager* hub = current();
    if (!hub) return {};
    return hub->*event;
  }

  // Each Raise operation returns whether any handler ran. Events that may have no listener (a
  // board without pieces in play) are raised quietly; those the scene and the level always
  // listen to log an error naming the event when nobody does (broken content), and do nothing.

  // A piece is lifted: from its panel button (socket null) or from the board (the socket it
  // leaves, or null when it was loose).
  HubEvent<Track*, Socket*> trackPick;
  bool RaiseTrackPick(Track* piece, Socket* from) const { return Quietly(trackPick, piece, from); }
  // A piece is put down: into a socket, or back into its button (socket null).
  HubEvent<Track*, Socket*> trackDrop;
  bool RaiseTrackDrop(Track* piece, Socket* into) const {
    return Heard("trackDrop", trackDrop, piece, into);
  }
  HubEvent<> AllTrackSetted;
  bool RaiseAllTrackSetted() const { return Quietly(AllTrackSetted); }
  // The figure starts running: the board freezes.
  HubEvent<> RunSequence;
  bool RaiseRunSequence() const { return Quietly(RunSequence); }
  // Everything back: pieces into the panel, sockets empty, the figure at its start.
  HubEvent<> RestartGame;
  bool RaiseRestartGame() const { return Quietly(RestartGame); }
  HubEvent<> LoadLevel;
  bool RaiseLoadLevel() const { return Heard("LoadLevel", LoadLevel); }
  // The level's victory animation template.
  HubEvent<const std::string&> SetAnimations;
  bool RaiseSetAnimations(const std::string& victory) const {
    return Heard("SetAnimations", SetAnimations, victory);
  }
  HubEvent<> GoalReach;
  bool RaiseGoalReach() const { return Heard("GoalReach", GoalReach); }
  // Kept for parity with the sequences hub; nothing in this game raises it.
  HubEvent<> PlayerDeath;

 protected:
  // Awake, not Start: the board components subscribe in their OnEnable, which for objects
  // created after the hub comes after this.
  void Awake() override;
  void OnDestroy() override;

 private:
  template <typename... Params, typename... Args>
  static bool Quietly(const HubEvent<Params...>& event, Args&&... args) {
    if (event.empty()) return false;
    event.Raise(std::forward<Args>(args)...);
    return true;
  }
  template <typename... Params, typename... Args>
  static bool Heard(std::string_view eventName, const HubEvent<Params...>& event, Args&&... args) {
    if (event.empty()) {
      LogUnheard(eventName);
      return false;
    }
    event.Raise(std::forward<Args>(args)...);
    return true;
  }
  static void LogUnheard(std::string_view eventName);

  static engine::Handle<EventManager> current_;
};

}  // namespace BasicCoding
