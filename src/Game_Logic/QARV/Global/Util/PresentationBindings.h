#pragma once
// Registers the presentation helpers and the digit wheel with the scripts and
// templates (once per process).
void registerQARVPresentationBindings();
