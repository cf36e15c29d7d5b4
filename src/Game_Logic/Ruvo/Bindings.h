#pragma once
// The script surface of the Ruvo title's pieces.
void registerRuvoBindings();
