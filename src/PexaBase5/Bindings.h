#pragma once
// The base library's script surface. Each binding file of this folder has one
// registrar, declared here, that registers its classes with the engine's
// registry once per process; the sub-folders declare theirs in their own
// Bindings.h. Lua hosts created afterwards see what was registered.

// Every registrar of the base library, sub-folders included.
void registerPexaBase5Bindings();

// Records, message ids and the XConvert helpers.
void registerRecordBindings();
// The two record sets, each in a file of its own to keep builds light.
void registerCTcpBaseMsgBindings();
void registerCHttpBaseMsgBindings();

// The socket stack (clients, packers, cryptor, proxy handshake).
void RegisterNetBindings();
// The HTTP stack (client, request, default plug-ins, fetchers, records); its
// clients use the socket stack's packers and cryptor.
void RegisterHttpBindings();
// The server-session classes (connector, session base, group channel, table,
// players, rooms, room step), which carry records and sockets.
void RegisterSessionBindings();

// The client services: logging, timers, extraction, compressed text.
void registerClientServicesBindings();
// The date tools, the debug console, the push/analytics bridge, the
// attribution callbacks, the LINE helper, the gradient effect and the image
// caches.
void registerClientKitBindings();
// The sound player, the sound monitor and the named-part table.
void registerSoundBindings();
// The iOS app helper. Scripts give their listener as a table of the callbacks
// they want; missing ones are skipped and the two questions (OnCheckFuzhiOk,
// OnAppStoreOk) then answer false.
void registerIosAppHelperBindings();
// The tween, event-trigger and transform helpers, the pause helper and popups.
void registerScriptHelperBindings();
