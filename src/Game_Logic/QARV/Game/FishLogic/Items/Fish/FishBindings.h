#pragma once
// The fish base, the fish container, the fish animation manager and the fish
// camera components: script surface and template component types (once per process).
void registerQARVFishBindings();
