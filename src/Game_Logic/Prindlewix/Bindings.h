#pragma once
// The script surface of the YORP title: its line shows, jackpot counter and animation players.
void registerPrindlewixBindings();
