#pragma once
// Hooks the lobby into the hall: the scene switch's clearing steps for the
// game tiles' pending icon requests ("gameicon.clearCallback") and the
// banner ("bull.clearTweener"), and what the lobby's user record asks of the
// hall (server clock, agent, VIP table, promotion period). Call once when the
// hall starts; again is harmless.
void installLobbyHooks();
