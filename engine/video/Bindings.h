#pragma once
// Script surface of the video players; makes the components addable by name
// and installs the video clock. Idempotent.
namespace engine {
void registerVideoBindings();
}
