#pragma once
// Script surface of the second game's fish motion: outline points and tests,
// the track controller and depth table, the animation and resource managers.
// Also gives the hall's entry into the game the action-name table's reset
// when no entry hook is set.
void registerRiZoda1MotionBindings();
