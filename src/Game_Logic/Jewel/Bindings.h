#pragma once
// The jewel board's script surface: configuration, board entry and the Bezier
// mover; registering also puts the real presentation pieces in the board's hook.
struct JewelPresentation;

void registerJewelBindings();
// Fills the hook with the real presentation pieces built so far.
void installJewelViews(JewelPresentation& pieces);
