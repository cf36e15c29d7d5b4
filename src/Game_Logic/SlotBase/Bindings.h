#pragma once
// Registers the slot framework's script surface (once per process).
void registerSlotBaseBindings();
