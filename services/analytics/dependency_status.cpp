/*
 * Maps a start-up outcome to a string literal, so the returned view stays valid for the whole run.
 */
#include "services/analytics/analytics.h"

namespace services {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::SwitchedOff:
      return "SwitchedOff";
    case DependencyStatus::UnavailableOther:
      break;
  }
  // Without a default label compilers can warn about a forgotten enumerator; values outside the
  // enum land here.
  return "UnavailableOther";
}

}  // namespace services
