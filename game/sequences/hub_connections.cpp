/*
 * Defined here so that the header's Add template needs no log include.
 */
#include "game/sequences/hub_connections.h"

#include "engine/core/log.h"

namespace Sequences {

void HubConnections::LogMissingHub() {
  engine::log::Warning("EventManager.current is missing: the handler was not subscribed");
}

}  // namespace Sequences
