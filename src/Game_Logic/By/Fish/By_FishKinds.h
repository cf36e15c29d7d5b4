#pragma once
// Registers the fish kinds with the fish container's factory by kind name.
void registerByFishKinds();
