#pragma once
// The script surface of the profiles, their records and the game's config
// loading (once per process).
void registerQARVProfileBindings();
