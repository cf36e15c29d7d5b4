#pragma once
// Registers AssetLoader, AssetCache and AssetList, and the base library's own
// bundle and resource loaders, with the script registry once per process.
void registerLoaderBindings();
