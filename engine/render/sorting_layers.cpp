/*
 * Keeps one process-wide table from layer name to draw order, with a mutex held during every
 * access so that threads can share it.
 */
#include "engine/render/sorting_layers.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, int, std::less<>> orders{{"Default", 0}, {"Interactable", 10}};
  std::set<std::string, std::less<>> reported;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void SortingLayers::Register(std::string name, int order) {
  std::lock_guard lock(registry().mutex);
  // Registering a name again replaces its order, even for the two built-in layers.
  registry().orders[std::move(name)] = order;
}

bool SortingLayers::Has(std::string_view name) {
  std::lock_guard lock(registry().mutex);
  return registry().orders.find(name) != registry().orders.end();
}

int SortingLayers::Order(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.orders.find(name); it != r.orders.end()) return it->second;
  // The insertion succeeds only the first time, which limits the warning to one per name.
  if (r.reported.emplace(name).second)
    log::Warningf("Unknown sorting layer '{}', drawn with 'Default'", name);
  return 0;
}

}  // namespace engine
