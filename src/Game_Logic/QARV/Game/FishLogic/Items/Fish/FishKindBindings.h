#pragma once
// The fish kinds and the fish body parts: script surface and template
// component types (once per process).
void registerQARVFishKindBindings();
