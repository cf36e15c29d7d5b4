#pragma once
// Registers the number label, the panel bases, the pad scalers and the bet
// text with the scripts and templates (once per process).
void registerUIToolBindings();
