#pragma once
// The video poker's script surface: the hand judge.
void registerPk5Bindings();
