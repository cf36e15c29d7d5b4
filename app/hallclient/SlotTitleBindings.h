#pragma once
// The script surfaces of the slot titles' own pieces (jackpot counters, the
// rolling counter, reels, wheels, queues, players), one per title folder.
void registerSlotTitleBindings();
