#pragma once
// Registers the lobby's script surface (once per process), with the hall
// frame's beneath it.
void registerLobbyBindings();
