#pragma once
// The jewel board's script surface: configuration, board entry and the Bezier mover.
void registerJewelBindings();
