#pragma once
// The script surface of the Grelb title: its jackpot counter.
void registerGrelbBindings();
