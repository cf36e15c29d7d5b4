#pragma once

void registerRiZoda1EffectBindings();
// The table reaches the effects through these hooks (the game's start-up installs them).
void installRiZoda1EffectHooks();
