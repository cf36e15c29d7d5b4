#pragma once
// Registers the scratch and paint masks and the scroll culling and looping
// row components with the scripts and templates (once per process).
void registerScratchScrollBindings();
