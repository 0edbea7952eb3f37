// The parameters column of the event log, read back for upload: any text gives a list (maybe
// empty) and never throws; a list that was read writes out as one that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/analytics/event_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parameters = services::ParametersFromJson(text);
  // What was read came through the JSON parser, so it is UTF-8 and writes out unchanged.
  if (services::ParametersFromJson(services::ParametersToJson(parameters)) != parameters)
    std::abort();
  return 0;
}
