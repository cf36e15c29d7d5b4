#pragma once
// Registers the device facade (every operation but ReportPageCloseCallBackFail)
// with the script registry once per process.
void registerPlatformApiBindings();
