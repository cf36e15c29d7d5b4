#pragma once
// Registers the base library's script surface with the engine's registry
// (once per process); hosts created afterwards see it.
void registerPexaBase5Bindings();
