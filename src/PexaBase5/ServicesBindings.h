#pragma once
// Registers the script surface of the client services (logging, timers,
// extraction, compressed text) with the engine's binder, once per process; a Lua
// host made afterwards sees it.
void registerClientServicesBindings();
