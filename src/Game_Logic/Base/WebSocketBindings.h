#pragma once
// Registers the hall's WebSocket connector (and the client it wraps) with the
// script registry once per process.
void registerWebSocketConnectorBindings();
