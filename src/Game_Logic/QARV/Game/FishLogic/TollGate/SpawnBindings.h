#pragma once
// The script surface of the spawning data, track cursors and the toll gate
// (once per process).
void registerQARVSpawningBindings();
