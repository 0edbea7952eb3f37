#pragma once
// The second parents' panel: a keypad sub-panel and an information sub-panel, of which the
// keypad always shows first (closing the panel forgets isAdult), and a button column that is
// laid out anew whenever the panel opens, since its contents may have changed while hidden.
#include "engine/core/handle.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"
#include "game/parental/link_panel.h"

class ParentalController : public LinkPanel {
 public:
  ParentalController();

  engine::Handle<engine::Text> solution;
  bool isAdult = false;
  engine::Handle<engine::GameObject> numeros;
  engine::Handle<engine::GameObject> info;
  engine::Handle<engine::VerticalLayoutGroup> hlg;

  // Lays the button column out again over the next two frames.
  void Refresh();
  // Shows the sub-panel isAdult selects (the scene calls it after changing isAdult).
  void ShowSubPanel();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { isAdult = false; }

 private:
  void ScrollToTop();
  engine::Routine RefreshLayout();
};
