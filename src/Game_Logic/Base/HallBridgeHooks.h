#pragma once
// Hooks the chat connection, the WebSocket connector, the local-notification
// manager, the device facade and what else the base library asks of the hall
// (installBaseLibraryHooks) into the hall: the scene switch's clearing
// steps ("websocket.clear", "chat.clearCallback", "chat.close"), the Lua state
// the manager asks when the app goes to the background (the hall's state in
// the hall, else the current game's) and the user-event report of a failed
// page-close receiver. Call once when the hall starts; again is harmless.
void installHallBridgeHooks();
