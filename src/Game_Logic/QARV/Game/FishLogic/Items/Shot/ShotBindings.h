#pragma once
// The shot, net and fish-shot kinds as their containers make them, and the
// shots' reach into the running game. Safe to call again (tests re-register
// after resetting the containers' classes).
void registerQARVShotBindings();
