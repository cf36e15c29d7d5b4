#pragma once
// Registers the fast clipping mask and the looping scroll view it follows with
// the scripts and templates (once per process).
void registerUIExtBindings();
