#pragma once
// What a fish body's renderer currently shows.
#include <cstdint>

enum class FishRendererStates : int32_t { Normal = 0, FadeIn = 1, FadeOut = 2, Hit = 3, Freeze = 4 };
