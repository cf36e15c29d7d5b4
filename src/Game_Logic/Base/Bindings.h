#pragma once
// Registers the hall frame's script surface (Lua host, runners, sessions,
// scene loaders, preloaders) and the relay scene (once per process).
void registerHallBaseBindings();
