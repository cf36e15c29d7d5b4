#pragma once
// The script surface of the Brak title: jackpot counters and the reel roller.
void registerBrakBindings();
