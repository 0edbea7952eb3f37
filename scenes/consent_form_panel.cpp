/*
 * Builds a dimmed canvas with a framed panel and two buttons, and passes the pressed choice to the
 * caller's callback. Both buttons share one stored callback; the first press takes it out,
 * destroys the canvas and then calls it, so a second press finds nothing to call.
 */
#include "scenes/consent_form_panel.h"

#include <memory>

#include "engine/core/world.h"
#include "game/core/texts/text_keys.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

const Color kDim = Color::FromBytes(20, 24, 48, 170);
const Color kAccept = Color::FromBytes(120, 200, 120);
const Color kReject = Color::FromBytes(250, 225, 160);

}  // namespace

// The callback must not be empty: an empty one looks the same as an answered form, so a press
// would return before closing the panel.
void ShowConsentFormPanel(std::function<void(services::ConsentChoice)> answer) {
  engine::World& world = engine::World::Current();
  GameObject* canvas = MakeCanvas("ConsentForm", 500);
  world.DontDestroyOnLoad(canvas);
  engine::Transform* root = &canvas->transform();
  auto* dim = MakeStretched("Dim", root)->gameObject().AddComponent<engine::Image>();
  dim->color = kDim;
  engine::Image* panel = MakeFrame("Panel", root, kCenter, {}, {1200, 640});
  engine::Transform* p = &panel->transform();
  MakeLabel("Title", p, UiText(TextKeys::CONSENT_TITLE), 54, kCenter, {0, 220}, {1080, 80});
  MakeLabel("Text", p, UiText(TextKeys::CONSENT_TEXT), 38, kCenter, {0, 70}, {1040, 190},
            engine::TextAnchor::MiddleCenter, kInk, false);
  // One answer only: the first press closes the panel.
  auto pending = std::make_shared<std::function<void(services::ConsentChoice)>>(std::move(answer));
  // The press comes long after this function returns, so the canvas is looked up through a handle
  // rather than a raw pointer.
  const engine::Handle<GameObject> handle(canvas);
  auto choose = [pending, handle](services::ConsentChoice choice) {
    if (!*pending) return;
    // Moved to a local and cleared by hand, because a moved-from std::function is not guaranteed
    // to be empty. The call comes last and no longer depends on the canvas.
    auto done = std::move(*pending);
    *pending = nullptr;
    if (GameObject* o = handle.get()) GameObject::Destroy(o);
    done(choice);
  };
  struct Choice {
    const char* name;
    std::string_view label;
    Color tint;
    float x;
    services::ConsentChoice value;
  };
  for (const Choice& c :
       {Choice{"Accept", TextKeys::CONSENT_ACCEPT, kAccept, 260, services::ConsentChoice::Accepted},
        Choice{"Reject", TextKeys::CONSENT_REJECT, kReject, -260,
               services::ConsentChoice::Rejected}}) {
    engine::Button* button =
        MakeButton(c.name, p, UiSprite("button_wide"), kCenter, {c.x, -165}, {440, 130}, c.tint);
    MakeLabel("Label", &button->transform(), UiText(c.label), 48, kCenter, {0, 4}, {400, 110});
    // The value is copied, since c refers to a list that ends with the loop.
    button->onClick.Subscribe([choose, value = c.value] { choose(value); });
  }
}

}  // namespace scenes
