/*
 * Declares the call that binds the fish classes for scripts.
 */
#pragma once

void registerRiZoda1FishBindings();
