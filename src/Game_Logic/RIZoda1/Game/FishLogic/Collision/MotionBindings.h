#pragma once
// Script surface of the second game's fish motion: outline points and tests,
// the track controller and depth table, the animation and resource managers.
void registerRiZoda1MotionBindings();
