#pragma once
// Registers the Zupp title's script surface (once per process).
void registerZuppBindings();
