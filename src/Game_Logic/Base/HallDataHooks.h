#pragma once
// Wires the hall's global data and configuration into the services that wait
// for them: the game list (entries, installed versions) and named values of
// the hall services, the social login record, the local configuration's
// texts, the agent id of the device facade and the chat address. Call when the
// hall starts (after any reset of those services); again is harmless.
void installHallDataHooks();
