#pragma once
// Registers the records, message ids and XConvert helpers with the engine's
// registry (once per process); part of registerPexaBase5Bindings.
void registerRecordBindings();

// The two record sets, each in a file of its own to keep builds light.
void bindCTcpBaseMsg();
void bindCHttpBaseMsg();
