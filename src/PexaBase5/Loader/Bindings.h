#pragma once
// Script surface of the base library's bundle and resource loaders (once per process).
void registerLoaderBindings();
