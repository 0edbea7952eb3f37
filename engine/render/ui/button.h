#pragma once
// A pressable element. Its look follows its state (normal, highlighted under the pointer,
// pressed, disabled) as a colour tint of the target graphic or as swapped sprites. `onClick`
// is raised by a click (press and release on it without a drag) while it is interactable,
// which also requires every canvas group above to be interactable.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/pointer.h"
#include "engine/render/sprite.h"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Handle<Graphic> targetGraphic;  // default: the Graphic on the same object
  Transition transition = Transition::ColorTint;
  Color normalColor = Color::white();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;
  bool interactable = true;

  Event<> onClick;

  bool IsInteractable() const;
  void SetInteractable(bool value);
  State state() const;
  // Raises onClick as a click would (when interactable).
  void Click();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ApplyLook();
  bool pressed_ = false;
  bool hovered_ = false;
  std::shared_ptr<Sprite> normal_sprite_;
  bool normal_sprite_known_ = false;
};

}  // namespace engine
