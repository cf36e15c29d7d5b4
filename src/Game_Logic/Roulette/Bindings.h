#pragma once
// Roulette's script surface: the wheel with its two path followers and their
// circuits, and the session's logic, group channel and runner.
void registerRouletteBindings();
