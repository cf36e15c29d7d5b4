#pragma once

// The fish container's makers for every fish kind of the game.
void registerRiZoda1FishKinds();
