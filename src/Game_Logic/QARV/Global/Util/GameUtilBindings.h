#pragma once
// Registers the timer manager, the time base, the quality settings, the invoke
// helper and the presentation queues with the scripts and templates, and the
// reset of their process state when a host ends (once per process).
void registerGameUtilBindings();
