#pragma once
// Script surface of the spawn data: swatch, line-up and fish-script lookups
// and their loads; also registers the spawn-data asset kinds.
void registerRiZoda1SpawnBindings();
