#pragma once
// Registers the HTTP stack's script surface (client, request, default
// plug-ins, fetchers, records) once per process; the socket surface it builds
// on is registered with it.
void RegisterHttpBindings();
