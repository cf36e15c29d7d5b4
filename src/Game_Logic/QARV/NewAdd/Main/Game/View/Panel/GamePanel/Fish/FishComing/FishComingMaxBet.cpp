/*
 * Switches a panel between its plain look and its numbered look, depending on the max bet
 * configured for the fish. Apply looks the bet up, fits the number of digit objects to its decimal
 * length, and places the two labels from the first and last digit kept.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/FishComingMaxBet.h"

#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/TbFishComingConfig.h"

namespace FishComingMaxBet {

// Asks for the key before reading the row, so an unknown fish id gives an empty result, which
// Apply treats like a bet of zero.
std::optional<int32_t> Lookup(int32_t fishID) {
    auto* table = QmzCfg::FishConfig::TbFishComingConfig::Instance();
    if (!table || !table->ContainsKey(fishID)) return std::nullopt;
    const auto* row = table->Get(fishID);
    if (!row) return std::nullopt;
    return row->MaxBet;
}

namespace {

// Gives the digit's world position in the local space of either the row or the content object; the
// label offsets are then added in that space.
engine::Vector3 referencePoint(engine::Transform* child, engine::Transform* row, engine::SceneObject* content,
                               bool rowIsReference) {
    if (rowIsReference) return row->inverseTransformPoint(child->position());
    return content->transform()->inverseTransformPoint(child->position());
}

}  // namespace

void Apply(int32_t fishID, engine::SceneObject* single, engine::SceneObject* content, engine::Transform* row,
           engine::Transform* topLabel, engine::Transform* betLabel, const Layout& layout) {
    // All three parts are needed, while either label may be missing.
    if (!row || !content || !single) return;
    const std::optional<int32_t> maxBet = Lookup(fishID);
    if (!maxBet || *maxBet <= 0) {
        single->setActive(true);
        content->setActive(false);
        return;
    }
    single->setActive(false);
    content->setActive(true);
    // One object per character: a bet of 1500 wants 4. A row of 2 gains two clones of its first
    // child, and a row of 6 loses indices 5 and 4. A positive bet has at least one character, so
    // child 0 is always kept.
    const int want = static_cast<int>(std::to_string(*maxBet).size());
    if (row->childCount() == 0) return;  // nothing to clone the digits from
    while (row->childCount() < want) engine::instantiate(*row->getChild(0)->sceneObject(), row);
    // Surplus digits die at the end of the frame but stay children until
    // then: drop them from the last one back and place from the kept ones.
    for (int i = row->childCount() - 1; i >= want; --i) engine::destroy(row->getChild(i)->sceneObject());
    const engine::Vector3 p = referencePoint(row->getChild(0), row, content, layout.rowIsReference);
    // Index want - 1 is the last kept digit; childCount() may still include the surplus ones in
    // this frame.
    const engine::Vector3 q = referencePoint(row->getChild(want - 1), row, content, layout.rowIsReference);
    if (topLabel) topLabel->setLocalPosition({p.x + layout.a, p.y + layout.b, p.x});
    if (betLabel) betLabel->setLocalPosition({q.x + layout.c, q.y + layout.d, q.x});
}

}  // namespace FishComingMaxBet
