#pragma once
// The first game's background, fish animation and effects: their makers for
// the table and their script surface.
void registerByPresentationBindings();
