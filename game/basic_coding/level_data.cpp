/*
 * Maps the two endpoint kinds to their names and back; matching is exact, so "Aquapark" yields
 * nullopt for the caller to handle.
 */
#include "game/basic_coding/level_data.h"

namespace BasicCoding {

std::string_view EndpointKindName(EndpointKind kind) {
  return kind == EndpointKind::aquapark ? "aquapark" : "laboratory";
}

std::optional<EndpointKind> EndpointKindFromName(std::string_view name) {
  if (name == "aquapark") return EndpointKind::aquapark;
  if (name == "laboratory") return EndpointKind::laboratory;
  return std::nullopt;
}

}  // namespace BasicCoding
