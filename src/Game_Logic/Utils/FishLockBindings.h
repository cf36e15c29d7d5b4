#pragma once

// The lock-target configuration and its records; the fishing games register
// it with their own surface, so it is safe to call more than once.
void registerFishLockBindings();
