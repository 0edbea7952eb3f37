#pragma once
// Ad-unit ids and app keys are set by hand in the scenes: surrounding white space is removed
// wherever they are taken up.
#include <string>

namespace Vantora {

inline std::string Trimmed(const std::string& s) {
  constexpr const char* kSpace = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

}  // namespace Vantora
