#pragma once
// Registers the carousel item view and the loop page view with the scripts
// and templates (once per process).
void registerLoopViewBindings();
