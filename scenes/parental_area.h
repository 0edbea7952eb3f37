#pragma once
// The parents' corner of the menu: the parents' button, the year-of-birth gate, the parents'
// panel behind it and the rating popup with its stand-in store review dialog.
namespace engine {
class Transform;
}

namespace scenes {

// Builds everything under the menu's canvas. Call it after the menu's own elements so the
// overlay draws above them.
void AddParentalArea(engine::Transform* menuCanvas);

}  // namespace scenes
