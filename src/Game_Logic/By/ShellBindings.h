#pragma once
// The first fishing game's shell classes for the scripts and the scene
// templates, its two scenes, and its script host for the hall's lookup.
void registerByBindings();
