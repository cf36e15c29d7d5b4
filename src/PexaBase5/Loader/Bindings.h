#pragma once
// Registers AssetLoader, AssetCache and AssetList with the script registry once per process.
void registerLoaderBindings();
