#pragma once
// The script surface of the Vyq bonus board.
void registerVyqBindings();
