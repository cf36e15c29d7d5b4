#pragma once
// Script surface of the session's player node and table.
void registerRiZoda1SessionBindings();
