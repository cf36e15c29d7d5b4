#pragma once
// Registers VersionDiffer, VersionDifferInfo, BundleChecker and BundleUtr with the script registry once per process.
void registerBundleDdBindings();

// Registers the script surface of the file download and upload (once per
// process). Scripts cannot hold a task, so their downloads and uploads run on
// the persistent object "FileUploader".
void registerFileTransferBindings();
