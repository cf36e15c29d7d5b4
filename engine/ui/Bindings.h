#pragma once
// Script surface of the UI classes; also makes them addable by name (templates)
// and installs the rect transform maker and the canvas update. Idempotent.
namespace engine {
void registerUiBindings();
}
