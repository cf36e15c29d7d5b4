#pragma once
// Script surface of the second game's table core: the game container, the
// background container and the fish parameters.
void registerRiZoda1TableCoreBindings();
