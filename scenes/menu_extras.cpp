#include "scenes/menu_extras.h"

namespace scenes {

void AddMenuExtras(engine::Transform* /*menuCanvas*/) {}

}  // namespace scenes
