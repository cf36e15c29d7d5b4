#pragma once
// The script surface of the Tramvel title: jackpot counters, prize wheel, sibling keeper.
void registerTramvelBindings();
