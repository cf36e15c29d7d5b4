#pragma once
// Script surface of the iOS app helper (once per process). Scripts give their
// listener as a table of the callbacks they want; missing ones are skipped and
// the two questions (OnCheckFuzhiOk, OnAppStoreOk) then answer false.
void registerIosAppHelperBindings();
