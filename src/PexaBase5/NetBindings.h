#pragma once
// Registers the socket stack's script surface (clients, packers, cryptor,
// proxy handshake) once per process; hosts created afterwards see it.
void RegisterNetBindings();
