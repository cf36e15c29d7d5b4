#pragma once
// The max-bet look shared by the numbered fish-coming panels: a digit row of
// one object per decimal character, with the labels placed around it.
#include <cstdint>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace FishComingMaxBet {

// The table's MaxBet for the fish id; none without a table or a row.
std::optional<int32_t> Lookup(int32_t fishID);

struct Layout {
    bool rowIsReference;  // the digit row itself, else the content object
    float a, b, c, d;     // label offsets from the first and last digit
};

// Shows the plain or numbered look for the fish; nothing when a part is missing.
void Apply(int32_t fishID, engine::SceneObject* singleMaxBetGo, engine::SceneObject* advanceMaxBetContent,
           engine::Transform* advanceMaxBetNumContent, engine::Transform* topLabelTrans,
           engine::Transform* betLabelTrans, const Layout& layout);

}  // namespace FishComingMaxBet
