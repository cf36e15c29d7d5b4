#pragma once
// Track kinds and script names of the timeline signal and jump components.
void registerTimelineSignalBindings();
