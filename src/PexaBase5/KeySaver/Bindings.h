#pragma once
// Registers Utilities.KeySaver with the script registry once per process.
void registerKeySaverBindings();
