#pragma once
// The script surface of the Ruvo2 title's pieces.
void registerRuvo2Bindings();
