#pragma once
// The sequences engine's event hub. Pieces, areas, the palette, the level, the character,
// the board and the end-of-level screen never hold references to each other for these
// notices: they raise an event here (through the Raise operation next to it; the events
// themselves only let listeners in) and whoever subscribed reacts. Subscribers add their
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
#include "game/sequences/action_type.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class EventManager : public engine::Component {
 public:
  // The hub of the live sequences scene, or null when there is none (any more).
  static EventManager* current() { return current_.get(); }

  // Every event here: anyone listens, only the hub's Raise operations raise.
  template <typename... Args>
  using HubEvent = engine::OwnedEvent<EventManager, Args...>;

  // What listeners subscribe through: the subscribe-only side of `event` on the current hub.
  // Without a hub the sink is empty and a warning is logged (a sequences scene always has
  // one). Typical use, with an engine::Connections:
  //   void OnEnable() override {
  //     hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { Restart(); });
  //   }
  //   void OnDisable() override { hub_.Clear(); }
  // A connection that outlives the hub (scene teardown removes roots one at a time) lets go
  // without touching it.
  // Every event here: anyone listens, only the hub's Raise operations raise.
  template <typename... Args>
  using Hub = engine::OwnedEvent<EventManager, Args...>;

  template <typename... Args>
  static engine::Sink<Args...> Listen(HubEvent<Args...> EventManager::*event) {
    EventManager* hub = current();
    if (!hub) {
      LogMissingHub();
      return {};
    }
    return hub->*event;
  }

  // A level instance was created: everything that resets for a new attempt listens here.
  HubEvent<> LoadLevel;
  void RaiseLoadLevel() const { LoadLevel.Raise(); }

  // One per action kind, raised by the executing piece; the character obeys.
  HubEvent<> GoLeft;
  void RaiseGoLeft() const { GoLeft.Raise(); }
  HubEvent<> GoRight;
  void RaiseGoRight() const { GoRight.Raise(); }
  HubEvent<> GoUp;
  void RaiseGoUp() const { GoUp.Raise(); }
  HubEvent<> GoDown;
  void RaiseGoDown() const { GoDown.Raise(); }
  HubEvent<> Jump;
  void RaiseJump() const { Jump.Raise(); }
  HubEvent<> Shoot;
  void RaiseShoot() const { Shoot.Raise(); }
  HubEvent<> GrabCollectionable;
  void RaiseGrabCollectionable() const { GrabCollectionable.Raise(); }
  // The event of `action` (action_run.h's ActionEvent); nothing for a value outside the
  // enumeration.
  void RaiseAction(ActionType action);

  // The tongue has retracted, carrying the grabbed object (null when it brought nothing).
  HubEvent<engine::GameObject*> TongueEnd;
  void RaiseTongueEnd(engine::GameObject* grabbed) const { TongueEnd.Raise(grabbed); }
  HubEvent<> ShotEnded;
  void RaiseShotEnded() const { ShotEnded.Raise(); }

  HubEvent<> GoalReach;
  void RaiseGoalReach() const { GoalReach.Raise(); }
  HubEvent<> PlayerDeath;
  void RaisePlayerDeath() const { PlayerDeath.Raise(); }
  HubEvent<> RestartLevel;
  void RaiseRestartLevel() const { RestartLevel.Raise(); }
  HubEvent<> GoToNextLevel;
  void RaiseGoToNextLevel() const { GoToNextLevel.Raise(); }
  HubEvent<> GO;
  void RaiseGO() const { GO.Raise(); }
  // A step is over; the game manager hands out the next one.
  HubEvent<> NextAction;
  void RaiseNextAction() const { NextAction.Raise(); }
  // The action list is exhausted (or was empty from the start).
  HubEvent<> LastAction;
  void RaiseLastAction() const { LastAction.Raise(); }

  // The program area that holds the loop whose body the pointer entered / left.
  HubEvent<engine::GameObject*> EntryLoopArea;
  void RaiseEntryLoopArea(engine::GameObject* area) const { EntryLoopArea.Raise(area); }
  HubEvent<engine::GameObject*> ExitLoopArea;
  void RaiseExitLoopArea(engine::GameObject* area) const { ExitLoopArea.Raise(area); }
  // Dragged piece, hovered piece.
  HubEvent<engine::GameObject*, engine::GameObject*> overlappingSlice;
  void RaiseOverlappingSlice(engine::GameObject* dragged, engine::GameObject* hovered) const {
    overlappingSlice.Raise(dragged, hovered);
  }
  // The area the piece leaves, the piece's position index in it.
  HubEvent<engine::GameObject*, int> removingAction;
  void RaiseRemovingAction(engine::GameObject* area, int index) const {
    removingAction.Raise(area, index);
  }
  // Tapped piece, the area that holds it.
  HubEvent<engine::GameObject*, engine::GameObject*> ActionClick;
  void RaiseActionClick(engine::GameObject* piece, engine::GameObject* area) const {
    ActionClick.Raise(piece, area);
  }
  HubEvent<engine::GameObject*> sliceDropped;
  void RaiseSliceDropped(engine::GameObject* piece) const { sliceDropped.Raise(piece); }

  // Palette settings of the level just loaded: left, right, up, down.
  HubEvent<bool, bool, bool, bool> SetDirectionButtons;
  void RaiseSetDirectionButtons(bool left, bool right, bool up, bool down) const {
    SetDirectionButtons.Raise(left, right, up, down);
  }
  // The extra action buttons' templates, in palette order.
  HubEvent<const std::vector<std::string>&> SetActionsButttons;
  void RaiseSetActionsButttons(const std::vector<std::string>& templates) const {
    SetActionsButttons.Raise(templates);
  }
  HubEvent<bool> SetLoopButtton;
  void RaiseSetLoopButtton(bool shown) const { SetLoopButtton.Raise(shown); }
  HubEvent<bool> SetFunctionButton;
  void RaiseSetFunctionButton(bool shown) const { SetFunctionButton.Raise(shown); }
  // Victory animation template, defeat animation template.
  HubEvent<const std::string&, const std::string&> SetAnimations;
  void RaiseSetAnimations(const std::string& victory, const std::string& defeat) const {
    SetAnimations.Raise(victory, defeat);
  }

 protected:
  // Awake, not Start: every other component of the scene subscribes in its OnEnable, which
  // for objects created after the hub comes after this.
  void Awake() override;

 private:
  static void LogMissingHub();
  static engine::Handle<EventManager> current_;
};

}  // namespace Sequences
