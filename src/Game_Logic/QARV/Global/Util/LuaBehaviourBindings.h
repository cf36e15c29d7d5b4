#pragma once
// LuaBehaviour's script surface and its component type name.
void registerLuaBehaviourBindings();
