// Object names here are the paths automation taps (docs/automation.md, "Sequences").
#include "scenes/sequences_hint.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/sequences/action_area.h"
#include "game/sequences/hint_button.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/tutorial.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

void AddHintButton(Transform* sequencesCanvas) {
  Transform* palette = sequencesCanvas->Find("Palette");
  Transform* tutorial = sequencesCanvas->Find("Tutorial");
  if (!palette || !tutorial) {
    log::Error("AddHintButton: the sequences canvas has no palette or tutorial");
    return;
  }
  // Below the home button, beside the palette and clear of the board.
  Button* bulb = MakeButton("HintButton", sequencesCanvas, Sequences::SequencesSprite("hint_bulb"),
                            kTopLeft, {20, -(kTargetSize + 28)}, {kTargetSize, kTargetSize});
  bulb->gameObject().GetComponent<Image>()->preserveAspect = true;
  // Under the tutorial's hand and the end-of-level panels.
  bulb->transform().SetSiblingIndex(tutorial->GetSiblingIndex());

  auto* hint = palette->gameObject().AddComponent<Sequences::HintButton>();
  hint->bulb = &bulb->gameObject();
  hint->tutorial = tutorial->gameObject().GetComponent<Sequences::Tutorial>();
  hint->palette = palette->gameObject().GetComponent<Sequences::ActionArea>();
  const Handle<Sequences::HintButton> handle = hint;
  bulb->onClick.Subscribe([handle] {
    if (handle) handle->ShowHint();
  });
}

}  // namespace scenes
