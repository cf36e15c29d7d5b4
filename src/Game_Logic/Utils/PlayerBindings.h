#pragma once
// Registers the script surface of the effect, frame-sheet, skeletal and clip
// players, of the coin and curve flyers and of the trigger sequencer with its
// gem view, once per process.
void registerPlayerBindings();
