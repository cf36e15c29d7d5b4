#pragma once
// Registers the lobby's script surface: its HTTP message types and records,
// the game-event and record senders (once per process).
void registerLobbyBindings();
