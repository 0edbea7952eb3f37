#pragma once
// What the menu carries besides the categories: the parents' area and the cross-promotion.
namespace engine {
class Transform;
}

namespace scenes {

void AddMenuExtras(engine::Transform* menuCanvas);

}  // namespace scenes
