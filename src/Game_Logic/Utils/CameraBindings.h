#pragma once
// Registers the camera stack and glass blur with the scripts and the template
// loader (once per process).
void registerCameraBindings();
