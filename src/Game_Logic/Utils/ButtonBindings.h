#pragma once
// Registers the buttons, the click listener, the property tables and the small
// scene components with the scripts and the template loader (once per process).
void registerButtonBindings();
