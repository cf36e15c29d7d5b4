#pragma once
// The game interface as scripts see it (game UI, guide, single roller, and in
// developer builds the tester and test scene), and its hooks into the game.
void registerRiZoda1UIBindings();
// Defined in the developer folder; registers nothing in other builds.
void registerRiZoda1DevBindings();
