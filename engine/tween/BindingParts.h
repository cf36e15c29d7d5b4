#pragma once
// The tween surface is registered from two units so they compile in parallel.
namespace engine::tweenbind {

void registerTweens();

}  // namespace engine::tweenbind
