/*
 * Subscribes to the hub's four palette events while enabled and turns each into shown or hidden
 * buttons. The direction, loop and function buttons already exist and are switched on or off,
 * whereas the extra action buttons are rebuilt from a list of names each time.
 */
#include "game/sequences/action_area.h"

#include "engine/core/game_object.h"
#include "game/sequences/piece_templates.h"

namespace Sequences {

namespace {
// An unset handle is skipped, so a palette may lack some of its buttons.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void ActionArea::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::SetDirectionButtons),
           [this](bool l, bool r, bool u, bool d) { SetDirectionButtons(l, r, u, d); });
  hub_.Add(EventManager::Listen(&EventManager::SetActionsButttons),
           [this](const std::vector<std::string>& b) { SetActionsButton(b); });
  hub_.Add(EventManager::Listen(&EventManager::SetLoopButtton),
           [this](bool e) { SetLoopButton(e); });
  hub_.Add(EventManager::Listen(&EventManager::SetFunctionButton),
           [this](bool e) { SetFunctionButton(e); });
}

void ActionArea::OnDisable() {
  // The handlers capture this object, so they must go when it is disabled; it also keeps a later
  // OnEnable from subscribing twice.
  hub_.Clear();
}

void ActionArea::SetDirectionButtons(bool left, bool right, bool up, bool down) {
  Show(LeftButton, left);
  Show(RightButton, right);
  Show(UpButton, up);
  Show(DownButton, down);
}

// Replaces the whole row; calling it with an empty list clears and hides it.
void ActionArea::SetActionsButton(const std::vector<std::string>& buttons) {
  engine::GameObject* container = ActionsArea.get();
  if (!container) return;
  // Hidden first: the destruction waits for the end of the frame, the layout does not.
  while (container->transform().childCount() > 0) {
    engine::GameObject& old = container->transform().GetChild(0)->gameObject();
    // Detaching is what ends the loop: it lowers childCount at once, while Destroy alone would
    // leave the same child at index 0.
    old.transform().SetParent(nullptr);
    old.SetActive(false);
    engine::GameObject::Destroy(&old);
  }
  for (const std::string& name : buttons) InstantiatePiece(name, &container->transform());
  // An empty row of actions takes no room in the palette.
  container->SetActive(!buttons.empty());
}

void ActionArea::SetLoopButton(bool enable) {
  Show(LoopButton, enable);
}

void ActionArea::SetFunctionButton(bool enable) {
  Show(FunctionButton, enable);
  Show(FunctionArea, enable);
}

}  // namespace Sequences
