#pragma once
// Installs the table's guns, shots, nets, fish shots and supports into the
// game container and the table connection (idempotent).
void registerRiZoda1WeaponBindings();
