#pragma once
// The second fishing game's shell as scripts see it: global data, loaders,
// staged config, room logic, script calls, sound, user info and the small
// tools; and the hall's entry hook for the game (installed on every call,
// the bindings once per process).
void registerRiZoda1ShellBindings();
