#pragma once
// Registers the script UI bindings and the filtered input fields with the
// scripts and the template loader (once per process).
void registerUiScriptBindings();

// The callback kinds shared by every RegListener (lists, scroll views, UI data).
void registerEventTriggerTypeBinding();
