#pragma once
// Script surface of the fishing game's effect layer, lock-on, beams and lobby host.
void registerQARVEffectsBindings();
