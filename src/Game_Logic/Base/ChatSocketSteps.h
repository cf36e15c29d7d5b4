#pragma once
// Hooks the chat connection, the WebSocket connector and the local-notification
// manager into the hall: the scene switch's clearing steps ("websocket.clear",
// "chat.clearCallback", "chat.close") and the Lua state the manager asks when
// the app goes to the background (the hall's state in the hall, else the
// current game's). Call once when the hall starts; calling again is harmless.
void installChatSocketSteps();
