#pragma once
// The jewel board's script surface: configuration, board entry and the Bezier
// mover. The presentation's hooks are the board's start-up's (Jewel_Slot).
void registerJewelBindings();
