#pragma once
// Script surface of the render classes; makes the components addable by name. Idempotent.
namespace engine {
void registerRenderBindings();
}
