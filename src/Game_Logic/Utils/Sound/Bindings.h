#pragma once
// Registers the sound bridge's script surface: FmodSoundManager, the music and
// effect instances it hands out and the bank groups (once per process).
void registerSoundBindings();
