#pragma once
// Installs the table's guns, shots, nets, fish shots and supports into the
// game container and the table connection (idempotent; the game's start-up calls it).
void installRiZoda1WeaponHooks();
