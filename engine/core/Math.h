#pragma once
// All math types at once.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
