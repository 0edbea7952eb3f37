#include "game/parental/external_link.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool HasPrefix(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

}  // namespace

bool IsOpenableLink(std::string_view address) {
  for (const unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  return HasPrefix(address, "https://") || HasPrefix(address, "http://") ||
         HasPrefix(address, "market://");
}

bool OpenExternalLink(std::string_view address, std::string_view what) {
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
