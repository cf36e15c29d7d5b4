#pragma once

void registerRiZoda1EffectBindings();
