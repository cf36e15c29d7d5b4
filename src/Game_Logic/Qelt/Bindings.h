#pragma once
// The mahjong game's script surface (message set, round data, layout points,
// timers and sound), registered once per process.
void registerQeltBindings();
// The hands, the deal and discard animations and the table view (called by the above).
void registerQeltTableBindings();
