#pragma once
// The script surface of the horse race.
void registerHorseBindings();
