#pragma once
// Registers the script surface of the effect, frame-sheet, skeletal and clip
// players and of the coin flyers, once per process.
void registerPlayerBindings();
