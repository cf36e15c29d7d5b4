#pragma once
// Wires the hall's global data and configuration into the services that wait
// for them: the game list and named values of the hall services, the social
// login record, the local configuration's texts, the agent id of the device
// facade, the chat address, and what the lobby's user record asks of the
// hall (server clock, VIP table, promotion period). Call when the hall starts
// (after any reset of those services); again is harmless.
void installHallDataHooks();
