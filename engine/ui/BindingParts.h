#pragma once
// The UI's script surface is registered from three units so they compile in
// parallel; registerUiBindings calls these in order.
namespace engine::uibind {

void registerLayout();
void registerInput();
void registerControls();

}  // namespace engine::uibind
