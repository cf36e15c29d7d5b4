#pragma once
// Registers the largest fishing game's script surface (once per process).
void registerQARVBindings();
