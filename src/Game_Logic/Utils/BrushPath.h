#pragma once
// The curved path piece both scratch masks lay their brush along between two
// pointer samples: a quadratic from `mid` to `end` that bends towards `start`.
#include <vector>

#include "engine/core/Vector.h"

// Beyond this a piece would only stack stamps on the same pixels; a zero
// brush spacing from a script would otherwise ask for billions of points.
inline constexpr int kMaxBrushSegments = 8192;

// segments + 1 points: mid, the inner samples, end. Fewer than 1 segment counts
// as 1, more than kMaxBrushSegments as that many.
std::vector<engine::Vector2> brushPathPiece(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                            int segments);

// Segments for a pointer step of `distance` at `spacing` per segment: the
// integer part of the ratio, at least 1 (saturating for tiny or zero spacing).
int brushSegmentsFor(float distance, float spacing);
