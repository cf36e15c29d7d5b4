#pragma once
// The feature widgets' script surface: sequencer, box flight, number change,
// task record, single rollers, wheels, turntables, lamp wheel, special board
// and rules pages (called once by the slot framework's registrar).
void registerSlotWidgetBindings();
