#pragma once
// Registers the lobby's HTTP message types and records and the game-event and
// record senders with the script binder (once per process).
void registerLobbyHttpBindings();
