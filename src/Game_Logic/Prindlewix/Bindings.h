#pragma once
// The script surface of the YORP title: its line shows and animation players.
void registerPrindlewixBindings();
