/*
 * Turns pointer events and interactability into a look and a click event. The handlers record
 * pressed and hovered flags, state ranks them, and ApplyLook writes the outcome to the target
 * graphic as a tint or a sprite. The look is worked out afresh from the flags each time, so
 * ApplyLook can be repeated freely, and whatever changes a flag calls it afterwards.
 */
#include "engine/render/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/graphic.h"
#include "engine/render/ui/image.h"

namespace engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() {
  ApplyLook();
}

void Button::OnDisable() {
  // Cleared so that the button does not come back pressed or highlighted from before it was
  // disabled.
  pressed_ = hovered_ = false;
  ApplyLook();
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::SetInteractable(bool value) {
  interactable = value;
  // Hover is kept, as the pointer may still be over the button: made interactable again, it shows
  // as highlighted.
  if (!value) pressed_ = false;
  ApplyLook();
}

// The order is the priority: a button both pressed and hovered is Pressed, and a blocked one is
// Disabled whatever its flags.
Button::State Button::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Button::Click() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyLook();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyLook();
}

void Button::OnPointerClick(PointerEventData&) {
  Click();
}

void Button::OnPointerEnter(PointerEventData&) {
  // Recorded even while interaction is blocked, so the highlight appears as soon as it is allowed.
  hovered_ = true;
  ApplyLook();
}

void Button::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyLook();
}

// Canvas groups above may change interactability at any time.
void Button::LateUpdate() {
  // The look follows canvas groups that may change at any time, so it is refreshed every
  // frame, unless the world is never drawn (content tools switch that off: it is the costliest
  // part of their frames).
  const auto* render = World::Current().FindSystem<RenderSystem>();
  if (render && !render->refreshInterfaceLooks) return;
  ApplyLook();
}

void Button::ApplyLook() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // An inactive button takes the normal look, not the disabled one.
  const State s = isActiveAndEnabled() ? state() : State::Normal;
  if (transition == Transition::ColorTint) {
    switch (s) {
      case State::Normal:
        g->stateTint = normalColor;
        break;
      case State::Highlighted:
        g->stateTint = highlightedColor;
        break;
      case State::Pressed:
        g->stateTint = pressedColor;
        break;
      case State::Disabled:
        g->stateTint = disabledColor;
        break;
    }
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    // The normal sprite is read once, before the first swap; later the image may be showing a
    // state's sprite, which would be mistaken for it.
    if (!normal_sprite_known_) {
      normal_sprite_ = image->sprite;
      normal_sprite_known_ = true;
    }
    // A state without a sprite of its own falls back to the normal one.
    std::shared_ptr<Sprite> want = normal_sprite_;
    if (s == State::Highlighted && highlightedSprite) want = highlightedSprite;
    if (s == State::Pressed && pressedSprite) want = pressedSprite;
    if (s == State::Disabled && disabledSprite) want = disabledSprite;
    image->sprite = want;
  }
}

}  // namespace engine
