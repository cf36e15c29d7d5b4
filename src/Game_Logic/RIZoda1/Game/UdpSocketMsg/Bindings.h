#pragma once
// The second fishing game's table message set as scripts see it: ids,
// packed-field helpers, every record by field name, and the scene component
// its prefabs carry (once per process).
void registerRiZoda1UdpSocketMsgBindings();
