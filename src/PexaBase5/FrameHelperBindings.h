#pragma once
// Registers the script surface of the app-wide object, the frame helpers, the
// small tools (sprite atlas, skeleton shortcuts, UI depth, profiling) and the
// pausable view base they derive from, once per process.
void registerFrameHelperBindings();
