#pragma once
// Registers the script surface of the tween, event-trigger and transform
// helpers, the pause helper and popups, once per process; Lua hosts made
// afterwards see it.
void registerScriptHelperBindings();
