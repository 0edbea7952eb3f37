#pragma once
// Every address the parental area and the rating flow hand to the system goes through here.
// Only web pages and the store are ever opened: an address with any other scheme (a file, an
// intent, a script) is refused with a log line, whatever a settings file says.
#include <string_view>

// True when `address` is an https, http or market address that may be opened.
bool IsOpenableLink(std::string_view address);

// Opens `address` with engine::Device::current().OpenURL when it is openable; returns whether
// it was handed on. `what` names the link in the log ("privacy policy").
bool OpenExternalLink(std::string_view address, std::string_view what);
