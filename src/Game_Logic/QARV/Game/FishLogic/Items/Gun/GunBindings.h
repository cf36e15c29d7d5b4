#pragma once
// The script surface of the seat guns.
void registerQARVGunBindings();
