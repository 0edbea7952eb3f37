#pragma once
// The light bulb of the basic-programming board. After two wrong tracks on the same level it
// appears; a tap plays the pointing hand carrying the one piece that belongs in the first
// empty socket, from its panel button to that socket.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_handle.h"

namespace BasicCoding {

class ButtonAction;
class Socket;

class HintButton : public engine::Component {
 public:
  static constexpr int kWrongTracksBeforeHint = 2;

  engine::Handle<engine::GameObject> bulb;  // shown while the hint is offered
  engine::Handle<engine::GameObject> hand;  // an interface picture, pivot at the fingertip

  // The bulb's tap.
  void ShowHint();
  // The move the hint shows: the first empty socket and a shown panel button whose piece it
  // expects. False when every socket is filled or no such button is left.
  bool NextMove(ButtonAction*& button, Socket*& socket) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowBulb(bool shown);
  void HideHand();

  engine::Connections connections_;
  int wrongTracks_ = 0;
  bool won_ = false;
  engine::tween::SequenceHandle animation_;
};

}  // namespace BasicCoding
