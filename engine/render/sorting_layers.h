#pragma once
// Named sorting layers with a draw order. "Default" (0) and "Interactable" (10) always exist;
// a game registers more by name. Lower orders are drawn first.
#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
 public:
  static void Register(std::string name, int order);
  static bool Has(std::string_view name);
  // Unknown names are reported once and drawn with "Default".
  static int Order(std::string_view name);
};

}  // namespace engine
