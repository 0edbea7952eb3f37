#pragma once
// One stage panel of the map. It shows how far the child got in its stage; a tap on the
// centred panel opens the stage's level selector, a tap on a side panel only brings it to the
// centre.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/horizontal_scroll_snap.h"
#include "engine/render/ui/text.h"
#include "game/core/global_constant.h"

class Peana : public engine::Component {
 public:
  GlobalConstant::Peana _tematica = GlobalConstant::Peana::Acuapark;
  engine::Handle<engine::Text> progress;

  void Click();
  GlobalConstant::Peana GetTematica() const { return _tematica; }

  // The position of this panel among the panels of its view.
  int PanelIndex() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::HorizontalScrollSnap* View() const;
};
