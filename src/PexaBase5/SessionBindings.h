#pragma once
// Registers the server-session classes' script surface (connector, session
// base, group channel, table, players, rooms, room step) once per process.
void RegisterSessionBindings();
