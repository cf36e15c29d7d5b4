#pragma once
// The script surface of the first fishing game's fish object and its body components.
void registerByFishBindings();
