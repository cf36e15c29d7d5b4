#pragma once
// Registers VersionDiffer, VersionDifferInfo, BundleChecker and BundleUtr with the script registry once per process.
void registerBundleDdBindings();
