#pragma once
// Registers the hall room step, the proxy list and the proxy connector with
// the scripts (once per process).
void RegisterRoomPyBindings();
