#pragma once
// Callback types the slot titles and the prize wheel hand to each other.
#include <cstdint>

#include "engine/lua/Callback.h"

using VoidFloatHandler = engine::lua::Callback<void(float)>;
using VoidIntHandler = engine::lua::Callback<void(int32_t)>;
