#pragma once
// The script surface of the drag tracker, the guess map and the slot titles'
// task strips, bonus board mover and horse race.
void registerTitlePieceBindings();
