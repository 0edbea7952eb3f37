/*
 * Logs an error naming an event that was raised while nobody was listening.
 */
#include "game/basic_coding/event_raise.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace BasicCoding {

void LogUnheardEvent(std::string_view eventName) {
  engine::log::Error(fmt::format("BasicCoding: {} raised with no subscriber", eventName));
}

}  // namespace BasicCoding
