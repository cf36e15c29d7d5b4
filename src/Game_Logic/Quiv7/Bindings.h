#pragma once
// The script surface of the Quiv7 title: the reels' drop-in, and the drum look
// as a component type for its scenes.
void registerQuiv7Bindings();
