#pragma once
// The first fishing game's script call bridge for the scripts.
void registerByGameBindings();
