/*
 * Turns a fetch status into its name; a value outside the enumerators also reads as Faulted.
 */
#include "services/remote_config/remote_config.h"

namespace services {

std::string_view FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Completed:
      return "Completed";
    case FetchStatus::Cancelled:
      return "Cancelled";
    case FetchStatus::Faulted:
      break;
  }
  return "Faulted";
}

}  // namespace services
