#pragma once
// Registers the pointer listeners and drag relays with the scripts and the
// template loader (once per process).
void registerInputBindings();
