#pragma once
// The win presentations' and effect pools' script surface (called once by the
// slot framework's registrar).
void registerSlotEffectBindings();
