#pragma once
// Registers the login screens' script surface (and the lobby's and hall's it
// builds on), once per process.
void registerLoginBindings();
