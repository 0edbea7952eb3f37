#pragma once
// Ore buried in a cell: collectable only while the character digs on it. Its contact box is
// kept off and opens for a tenth of a second inside the grab's wobble (0.3 s to 0.4 s after
// the grab), so walking over ore collects nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/sequences/board_roles.h"
#include "game/sequences/event_manager.h"

namespace Sequences {

class Ore : public engine::Component, public ICollectable {
 public:
  static constexpr float kOpenAfter = 0.3f;
  static constexpr float kCloseAfter = 0.4f;

  void ActivateCollider();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine SetColliderAfter(float seconds, bool enabled);
  engine::Connections hub_;
};

}  // namespace Sequences
