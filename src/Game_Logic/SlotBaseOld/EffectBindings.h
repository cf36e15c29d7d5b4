#pragma once
// The script surface of the older grid's win presentations.
void registerSlotBaseOldEffectBindings();
