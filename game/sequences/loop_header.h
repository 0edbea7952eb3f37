#pragma once
// The header of a loop piece: the pointer entering it while a piece is carried positions
// that piece before the loop (the rest of the loop piece positions nothing). It handles no
// drag itself, so a press on the header drags the whole loop piece.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"

namespace Sequences {

class SliceLoop;

class LoopHeader : public engine::Component, public engine::IPointerEnterHandler {
 public:
  engine::Handle<SliceLoop> _sliceLoop;
  void OnPointerEnter(engine::PointerEventData& e) override;
};

}  // namespace Sequences
