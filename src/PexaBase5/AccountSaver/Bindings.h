#pragma once
// Registers AccountSaver with the script registry once per process.
void registerAccountSaverBindings();
