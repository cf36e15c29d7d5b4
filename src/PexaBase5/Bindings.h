#pragma once
// Registers the base library's script surface with the engine's binder (once
// per process); a Lua host made afterwards sees it.
void RegisterPexaBase5Bindings();

// The two record sets, each in a file of its own to keep builds light.
void bindCTcpBaseMsg();
void bindCHttpBaseMsg();
