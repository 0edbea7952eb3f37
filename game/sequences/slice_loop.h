#pragma once
// A repeat block: a count of 1 to 5 and a loop body (child 1 of the piece) holding the
// pieces to repeat. A loop is never removed by a tap and positions nothing while the pointer
// is over it outside its header (loop_header.h).
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "game/sequences/slice.h"

namespace engine {
class Text;
}

namespace Sequences {

class LoopArea;

class SliceLoop : public Slice, public engine::IPointerExitHandler {
 public:
  static constexpr int kLoopBodyIndex = 1;
  static constexpr float kFloatAbovePointer = 0.2f;

  engine::Handle<engine::Text> loopCountText;
  engine::Handle<LoopArea> _loopArea;
  int loops = 1;

  // The count button: 1, 2, 3, 4, 5, 1, ...
  void AddLoop();
  void HeaderPointerEnter(engine::PointerEventData& e);
  // Pieces in the body (its placeholder slot excluded).
  int BodyPieceCount() const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) final;
  void OnPointerClick(engine::PointerEventData& e) override;
  int ExtraSlots() const override;

 protected:
  void Start() override;

 private:
  void ShowCount();
};

}  // namespace Sequences
