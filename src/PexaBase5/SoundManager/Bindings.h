#pragma once
// Registers the sound manager's script surface, once per process.
void registerSoundManagerBindings();
