#pragma once
// Script surface of the sound player, the sound monitor and the named-part
// table (once per process).
void registerSoundBindings();
