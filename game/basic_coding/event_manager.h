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

  // A piece is lifted: from its panel button (socket null) or from the board (the socket it
  // leaves, or null when it was loose).
  engine::Event<Track*, Socket*> trackPick;
  // A piece is put down: into a socket, or back into its button (socket null).
  engine::Event<Track*, Socket*> trackDrop;
  engine::Event<> AllTrackSetted;
  // The figure starts running: the board freezes.
  engine::Event<> RunSequence;
  // Everything back: pieces into the panel, sockets empty, the figure at its start.
  engine::Event<> RestartGame;
  engine::Event<> LoadLevel;
  // The level's victory animation template.
  engine::Event<const std::string&> SetAnimations;
  engine::Event<> GoalReach;
  // Kept for parity with the sequences hub; nothing in this game raises it.
  engine::Event<> PlayerDeath;

 protected:
  // Awake, not Start: the board components subscribe in their OnEnable, which for objects
  // created after the hub comes after this.
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Handle<EventManager> current_;
};

}  // namespace BasicCoding
