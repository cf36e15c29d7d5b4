#pragma once
// Registers the clip controllers, the warm-up queue and the clip helpers with
// the script surface, once per process.
void registerVideoBindings();
