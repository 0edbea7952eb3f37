#pragma once
// The sequences engine's event hub. Pieces, areas, the palette, the level, the character,
// the board and the end-of-level screen never hold references to each other for these
// notices: they raise an event here and whoever subscribed reacts. Subscribers add their
// handlers when they become active and remove exactly those when they become inactive
// (an engine::Connections over the sinks of Listen() does both); raising calls them in subscription
// order over a snapshot and does nothing when nobody listens.
//
// Scene nodes travel as engine::GameObject*: valid for the duration of the raise only; a
// handler that keeps one stores an engine::Handle. Templates are engine template names,
// empty for none.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class EventManager : public engine::Component {
 public:
  // The hub of the live sequences scene, or null when there is none (any more).
  static EventManager* current() { return current_.get(); }

  // What listeners subscribe through: the subscribe-only side of `event` on the current hub.
  // Without a hub the sink is empty and a warning is logged (a sequences scene always has
  // one). Typical use, with an engine::Connections:
  //   void OnEnable() override {
  //     hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { Restart(); });
  //   }
  //   void OnDisable() override { hub_.Clear(); }
  // A connection that outlives the hub (scene teardown removes roots one at a time) lets go
  // without touching it.
  template <typename... Args>
  static engine::Sink<Args...> Listen(engine::Event<Args...> EventManager::*event) {
    EventManager* hub = current();
    if (!hub) {
      LogMissingHub();
      return {};
    }
    return hub->*event;
  }

  // A level instance was created: everything that resets for a new attempt listens here.
  engine::Event<> LoadLevel;

  // One per action kind, raised by the executing piece; the character obeys.
  engine::Event<> GoLeft;
  engine::Event<> GoRight;
  engine::Event<> GoUp;
  engine::Event<> GoDown;
  engine::Event<> Jump;
  engine::Event<> Shoot;
  engine::Event<> GrabCollectionable;

  // The tongue has retracted, carrying the grabbed object (null when it brought nothing).
  engine::Event<engine::GameObject*> TongueEnd;
  engine::Event<> ShotEnded;

  engine::Event<> GoalReach;
  engine::Event<> PlayerDeath;
  engine::Event<> RestartLevel;
  engine::Event<> GoToNextLevel;
  engine::Event<> GO;
  // A step is over; the game manager hands out the next one.
  engine::Event<> NextAction;
  // The action list is exhausted (or was empty from the start).
  engine::Event<> LastAction;

  // The program area that holds the loop whose body the pointer entered / left.
  engine::Event<engine::GameObject*> EntryLoopArea;
  engine::Event<engine::GameObject*> ExitLoopArea;
  // Dragged piece, hovered piece.
  engine::Event<engine::GameObject*, engine::GameObject*> overlappingSlice;
  // The area the piece leaves, the piece's position index in it.
  engine::Event<engine::GameObject*, int> removingAction;
  // Tapped piece, the area that holds it.
  engine::Event<engine::GameObject*, engine::GameObject*> ActionClick;
  engine::Event<engine::GameObject*> sliceDropped;

  // Palette settings of the level just loaded: left, right, up, down.
  engine::Event<bool, bool, bool, bool> SetDirectionButtons;
  // The extra action buttons' templates, in palette order.
  engine::Event<const std::vector<std::string>&> SetActionsButttons;
  engine::Event<bool> SetLoopButtton;
  engine::Event<bool> SetFunctionButton;
  // Victory animation template, defeat animation template.
  engine::Event<const std::string&, const std::string&> SetAnimations;

 protected:
  // Awake, not Start: every other component of the scene subscribes in its OnEnable, which
  // for objects created after the hub comes after this.
  void Awake() override;

 private:
  static void LogMissingHub();
  static engine::Handle<EventManager> current_;
};

}  // namespace Sequences
