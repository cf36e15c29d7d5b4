#pragma once
// The script surface of the guess map.
void registerZeluBindings();
