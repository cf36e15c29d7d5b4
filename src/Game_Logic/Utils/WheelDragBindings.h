#pragma once
// Registers the prize wheel and its pointer and plates, the drag tracker, the
// number roller and the 2D contact relay with the scripts and templates (once
// per process).
void registerWheelDragBindings();
