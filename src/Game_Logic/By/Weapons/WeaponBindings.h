#pragma once
// The first fishing game's gun classes as the engine knows them by name (the
// split control's delayed end of its change effect is called by name).
void registerByWeaponBindings();
