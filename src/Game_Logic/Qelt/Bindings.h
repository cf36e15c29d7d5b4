#pragma once
// The mahjong game's script surface (message set, round data, layout points,
// timers and sound), registered once per process.
void registerQeltBindings();
