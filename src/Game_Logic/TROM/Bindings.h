#pragma once
// The script surface of the TROM title: its character animation player.
void registerTROMBindings();
