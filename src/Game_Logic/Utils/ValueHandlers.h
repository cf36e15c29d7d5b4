#pragma once
// Callback types that hand one number on: the hall's widgets (the prize wheel)
// and the slot titles share them, so they live below both.
#include <cstdint>

#include "engine/lua/Callback.h"

using VoidFloatHandler = engine::lua::Callback<void(float)>;
using VoidIntHandler = engine::lua::Callback<void(int32_t)>;
