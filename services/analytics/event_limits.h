#pragma once
// The limits analytics services put on events. Checked before an event is stored, so an
// event the collector would reject never enters the log.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/analytics.h"

namespace services {

inline constexpr std::size_t kMaxEventNameLength = 40;
inline constexpr std::size_t kMaxEventParameters = 25;
inline constexpr std::size_t kMaxParameterNameLength = 40;
inline constexpr std::size_t kMaxParameterValueLength = 100;  // characters, not bytes

// Empty when the event may be sent; otherwise the reason, naming the offending field.
std::optional<std::string> CheckEventLimits(std::string_view name,
                                            const std::vector<EventParameter>& parameters);

}  // namespace services
