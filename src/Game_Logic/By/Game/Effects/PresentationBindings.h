#pragma once
// The first game's background, fish animation and effects: their makers for
// the table and their script surface.
void registerByPresentationBindings();
// The background, effect manager, fish animation and lightning makers (the
// game's start-up installs them).
void installByPresentationHooks();
