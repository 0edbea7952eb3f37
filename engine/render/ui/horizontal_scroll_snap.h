#pragma once
// Panels side by side, one viewport wide each, under `content`; the view shows one at a time.
// Dragging moves the content with the pointer; on release it settles with an eased motion on
// the nearest panel, or on the next / previous one after a fast swipe. The current panel
// changes at once when a move to another panel starts (onPageChange), and onSelectionChangeEnd
// follows when the motion ends. The view's own rect is the viewport; the panels are the active
// children of `content`, in sibling order.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "engine/render/ui/layout_element.h"

namespace engine {

class RectTransform;

class HorizontalScrollSnap : public Component,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler,
                             public LayoutController {
 public:
  Handle<RectTransform> content;
  int startingScreen = 0;
  float pageSpacing = 0;             // interface units between panels
  float transitionDuration = 0.35f;  // seconds of real time
  bool useFastSwipe = true;
  float fastSwipeThreshold = 100;  // interface units moved
  float fastSwipeTime = 0.3f;      // seconds a swipe may last

  Event<int> onPageChange;
  Event<int> onSelectionChangeEnd;

  int currentPage() const { return current_; }
  int pageCount() const;
  bool moving() const { return moving_; }
  bool dragging() const { return dragging_; }
  // Content offset in interface units (0 shows the first panel; panel i at -i x step).
  float contentOffset() const { return offset_; }

  void GoToScreen(int index);
  // Jumps without motion.
  void SetScreenImmediate(int index);
  void NextScreen() { GoToScreen(current_ + 1); }
  void PreviousScreen() { GoToScreen(current_ - 1); }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void SetLayout() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float step() const;
  float viewportWidth() const;
  float PixelsToUnits(float pixels) const;
  void SetPage(int index);
  void MoveTo(int index);

  int current_ = 0;
  float offset_ = 0;
  bool dragging_ = false;
  bool moving_ = false;
  float drag_start_offset_ = 0;
  float drag_start_pointer_ = 0;
  double drag_start_time_ = 0;
  int drag_start_page_ = 0;
  float from_ = 0, to_ = 0, elapsed_ = 0;
};

}  // namespace engine
