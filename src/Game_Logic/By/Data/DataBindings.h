#pragma once
// The first fishing game's configuration, parameters and profiles for the scripts.
void registerByDataBindings();
