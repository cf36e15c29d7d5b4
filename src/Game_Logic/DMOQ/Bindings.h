#pragma once
// The animal party's script surface: round model, scene driver, effect object,
// session subclasses and UI glue.
void registerDMOQBindings();
