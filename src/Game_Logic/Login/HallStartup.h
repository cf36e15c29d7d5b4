#pragma once
// The hall's composition root: installs every hook the base library, the hall
// frame, the lobby and the shared widgets read (the hall services and their
// steps, the start-up road's services, the local configuration's and the
// device facade's hooks, the chat route, the user record's hall, the event
// log, the shared shaders). The login scenes call it when they are created, so
// every start of the hall runs it; calling it again is harmless.
void installHallHooks();
