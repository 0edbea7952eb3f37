#pragma once
// The game's content store. The root is the folder set with SetRoot when there is one, else
// PASITO_CONTENT_DIR when that is set in the environment, else the content folder of the
// source tree this program was built from.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resource_store.h"

namespace engine {

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();
  static ResourceStore Store() { return ResourceStore(Root()); }

  static bool Exists(std::string_view path) { return Store().Exists(path); }
  static std::optional<std::string> LoadText(std::string_view path) {
    return Store().LoadText(path);
  }
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) {
    return Store().LoadBytes(path);
  }
  static std::vector<std::string> ListAll(std::string_view folder, std::string_view extension = "",
                                          ListDepth depth = ListDepth::Direct) {
    return Store().ListAll(folder, extension, depth);
  }
  static std::vector<TextResource> LoadAllText(std::string_view folder,
                                               std::string_view extension = "",
                                               ListDepth depth = ListDepth::Direct) {
    return Store().LoadAllText(folder, extension, depth);
  }
};

}  // namespace engine
