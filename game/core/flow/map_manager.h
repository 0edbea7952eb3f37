#pragma once
// The map of the chosen category: puts the category's map template (its stage panels) behind
// everything on the screen canvas and names the category in the title.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/text.h"

class MapManager : public engine::Component {
 public:
  engine::Handle<engine::Canvas> MainCanvas;
  engine::Handle<engine::Text> title;
  // The map templates of "Prefabs/_Categories", one per category in category order: the
  // template of category c is the c-th.
  std::vector<std::string> categoryTemplates = {"Category0", "Category1", "Category2", "Category3"};

  // The map template placed by Awake, if any.
  engine::GameObject* map() const { return map_.get(); }

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::GameObject> map_;
};
