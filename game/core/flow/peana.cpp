#include "game/core/flow/peana.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "game/core/data_manager.h"
#include "game/core/flow/flow_support.h"

engine::HorizontalScrollSnap* Peana::View() const {
  return GetComponentInParent<engine::HorizontalScrollSnap>(true);
}

int Peana::PanelIndex() const {
  // The panel is the direct child of the view's content that holds this component (the
  // component may sit on the panel itself or deeper inside it).
  const engine::HorizontalScrollSnap* view = View();
  const engine::Transform* content = view && view->content ? view->content.get() : nullptr;
  const engine::Transform* panel = &transform();
  if (content)
    while (panel->parent() && panel->parent() != content) panel = panel->parent();
  if (!content || panel->parent() != content) panel = &transform();
  return panel->GetSiblingIndex();
}

void Peana::Awake() {
  Expose("Click", [this] { Click(); });
  DataManager* dm = DataManager::current();
  if (!dm || dm->GetCurrentTematica() != static_cast<int>(_tematica)) return;
  // The map opens on the stage the child visited last.
  if (engine::HorizontalScrollSnap* view = View()) view->startingScreen = PanelIndex();
}

void Peana::Start() {
  engine::Text* label = progress.get();
  if (!label) return;
  label->gameObject().SetActive(true);
  label->SetEnabled(true);
  DataManager* dm = DataManager::current();
  if (!dm) return;
  const engine::Vector2 counter =
      dm->GetTematicaProgress(dm->GetCurrentCategory(), static_cast<int>(_tematica));
  label->SetText(fmt::format("{}/{}", std::lround(counter.x), std::lround(counter.y)));
}

void Peana::Click() {
  flow::PlayClick();
  engine::HorizontalScrollSnap* view = View();
  const int index = PanelIndex();
  if (!view || view->currentPage() == index) {
    if (DataManager* dm = DataManager::current())
      dm->SetCurrentTematica(static_cast<int>(_tematica));
    flow::LoadScene(GlobalConstant::Scenes::levelSelector);
    return;
  }
  // A side panel only comes to the centre; the view counts it as current at once, so the
  // next tap opens it even while the view is still moving.
  view->GoToScreen(index);
}
