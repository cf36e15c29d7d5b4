#pragma once
// Script surface of the 2D physics classes; makes the components addable by
// name and installs the fixed-step hook. Idempotent.
namespace engine {
void registerPhysicsBindings();
}
