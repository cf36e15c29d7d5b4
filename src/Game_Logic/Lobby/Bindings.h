#pragma once
// Registers the lobby's script surface (once per process), with the hall
// frame's beneath it. The top-up channels register their own.
void registerLobbyBindings();
// The relay scene "scene_reflect" and its controller's script surface (part of
// registerLobbyBindings; once per process).
void registerSceneRelay();
