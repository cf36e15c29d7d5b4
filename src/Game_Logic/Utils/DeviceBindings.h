#pragma once
// Registers the device links (location, vibration, shake, camera preview,
// photos, sharing, permissions) and the table-game session with the scripts
// and the template loader (once per process).
void registerDeviceBindings();
