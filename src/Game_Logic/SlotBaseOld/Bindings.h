#pragma once
// Registers the older slot framework's script surface (once per process).
void registerSlotBaseOldBindings();
