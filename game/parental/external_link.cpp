/*
 * Checks an address with services::IsOpenableAddress before the device gets it, and logs the
 * outcome under the link's name.
 */
#include "game/parental/external_link.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "services/download/openable_address.h"

bool IsOpenableLink(std::string_view address) {
  return services::IsOpenableAddress(address);
}

bool OpenExternalLink(std::string_view address, std::string_view what) {
  // Tested first so that an unset link is logged as having no address rather than as refused for
  // its scheme.
  if (address.empty()) {
    engine::log::Warningf("Link '{}' has no address; nothing opened", what);
    return false;
  }
  if (!IsOpenableLink(address)) {
    engine::log::Warningf("Link '{}' refused: '{}' is not an https, http or market address", what,
                          address);
    return false;
  }
  engine::log::Infof("Opening link '{}': {}", what, address);
  engine::Device::current().OpenURL(address);
  return true;
}
