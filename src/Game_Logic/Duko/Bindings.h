#pragma once
// The script surface of the mahjong drag tracker.
void registerDukoBindings();
