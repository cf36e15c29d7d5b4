#pragma once
// The script surface of the older grid, its reels, icons and the single reel.
void registerSlotBaseOldReelBindings();
