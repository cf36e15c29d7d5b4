#pragma once
// The table's message handlers and stage scheduler as the game's pieces and
// scripts see them.
#include <cstdint>

#include "PexaBase5/NetTypes.h"

class RiZoda1_FishUdpLogic;

// Routes the game socket's gun, skill and stage messages to their handlers,
// gives the game container its stage scheduler and stage table, and the
// session the stage's start and time left.
void installRiZoda1TableHandlers();
// One message for its handler (records decoded here); false for an id no
// handler here is registered for.
bool dispatchRiZoda1TableMsg(RiZoda1_FishUdpLogic& udp, int32_t type, const NetBytes& msg, int32_t len);
// Script bindings (once); the game's start-up installs the wiring above.
void registerRiZoda1HandlerBindings();
