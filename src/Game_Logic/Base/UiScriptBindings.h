#pragma once
// Registers the script UI bindings and the filtered input fields with the
// scripts and the template loader (once per process).
void registerUiScriptBindings();
