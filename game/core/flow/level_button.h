#pragma once
// One button of the level selector. Its index among the grid's children is its level; it is
// locked while the level before it is unsolved, and a tap on a locked button offers the
// rewarded unlock instead of the level. A solved level shows its mark (a star), so the child
// sees at a glance which levels are done.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"

class LevelSelectorManager;

class LevelButton : public engine::Component {
 public:
  // Alpha of the white tint of a locked button (100 of 255).
  static constexpr float kLockedAlpha = 100.f / 255.f;

  engine::Handle<engine::Text> _Text;
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::GameObject> _bloqueo;
  // Shown once the level is solved; hidden otherwise.
  engine::Handle<engine::GameObject> solvedMark;
  bool lockedLevel = true;
  engine::Handle<LevelSelectorManager> lsm;

  void Click();
  // The level this button stands for.
  int Index() const;

 protected:
  void Awake() override;
  void Start() override;
};
