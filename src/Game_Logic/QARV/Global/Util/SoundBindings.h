#pragma once
// Registers the game's sound facade and sound manager with the scripts.
void registerQARVSoundBindings();
