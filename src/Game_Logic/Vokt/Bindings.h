#pragma once
// The script surface of the Vokt title.
void registerVoktBindings();
