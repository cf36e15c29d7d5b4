/*
 * Shapes the reel icons from the height of their items. Init finds the items and icons by path,
 * sets the pivots and snaps each item to a band through SetObjState, which passes the band to
 * SetObjPostion. While m_bCanRolling is set, onUpdate instead recomputes each icon from its item's
 * current height and leaves the item where it is. Clearing the flag does not snap anything, so
 * SetObjState has to be called for the items once they rest.
 */
#include "Game_Logic/Quiv7/Quiv7PostionChange.h"

#include <cmath>
#include <string>

#include "PexaBase5/TransformUtils.h"

namespace {
struct BandLook {
    float sx, sy;
    float x[3];  // icon x offset per reel
};
// The looks are symmetric about THREE, the full-size middle band. NORMAL falls to the default,
// whose zero scale makes the icon vanish.
BandLook lookOf(int32_t band) {
    switch (band) {
        case Quiv7PostionChange::ONE:
        case Quiv7PostionChange::FIVE:
        case Quiv7PostionChange::TOP:
            return {0.8f, 0.4f, {-18, 0, 12}};
        case Quiv7PostionChange::TWO:
        case Quiv7PostionChange::FOUR:
            return {0.9f, 0.7f, {-14, 0, 12}};
        case Quiv7PostionChange::THREE:
            return {1, 1, {-3, 0, 3}};
        default:
            return {0, 0, {0, 0, 0}};
    }
}
}  // namespace

// Tests against the sizes Init allocated, so before Init every cell is refused.
bool Quiv7PostionChange::inGrid(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && static_cast<size_t>(column) < m_gridItemTransform.size() &&
           static_cast<size_t>(row) < m_gridItemTransform[static_cast<size_t>(column)].size();
}

void Quiv7PostionChange::Init() {
    const size_t cols = static_cast<size_t>(std::max(m_column, 0));
    const size_t rows = static_cast<size_t>(std::max(m_row, 0));
    m_nowState.assign(cols, std::vector<IconState>(rows, NORMAL));
    m_gridItemTransform.assign(cols, std::vector<engine::Ref<engine::RectTransform>>(rows));
    m_iconTransform.assign(cols, std::vector<engine::Ref<engine::RectTransform>>(rows));
    for (size_t j = 0; j < cols; ++j)
        for (size_t i = 0; i < rows; ++i) {
            auto* item = Utilities::TransformUtils::getComponent<engine::RectTransform>(
                this, "roll_" + std::to_string(j) + "/grid_item_" + std::to_string(i));
            auto* icon = item ? Utilities::TransformUtils::getComponent<engine::RectTransform>(item, "grid_icon")
                              : nullptr;
            // A path that is not found leaves a null entry; the methods below test for it.
            m_gridItemTransform[j][i] = item;
            m_iconTransform[j][i] = icon;
            setPivot(item, icon, static_cast<int32_t>(j));
            SetObjState(static_cast<int32_t>(j), static_cast<int32_t>(i));
        }
}

void Quiv7PostionChange::setPivot(engine::RectTransform* rectItem, engine::RectTransform* rectIcon, int32_t num) {
    if (!rectItem || !rectIcon) return;
    // The outer reels get mirrored pivots, so their icons shrink towards opposite sides; the
    // middle reel keeps its own.
    if (num == 0) {
        rectItem->setPivot({0, 0});
        rectIcon->setPivot({1, 0.5f});
    } else if (num == 2) {
        rectItem->setPivot({1, 0});
        rectIcon->setPivot({0, 0.5f});
    }
}

// Neighbouring tests overlap by 20 units and the first match wins. With a band height of 70, y =
// 60 is ONE and snaps to 0, y = 145 is THREE and snaps to 140, and y = 400 is TOP and snaps to
// 350.
void Quiv7PostionChange::SetObjState(int32_t column, int32_t row) {
    if (!inGrid(column, row)) return;
    engine::RectTransform* item = m_gridItemTransform[static_cast<size_t>(column)][static_cast<size_t>(row)].get();
    if (!item) return;
    const float y = item->anchoredPosition().y;
    const float d = static_cast<float>(m_iconDistance);
    IconState band;
    if (y >= -20 && y < d)
        band = ONE;
    else if (y >= d - 20 && y < 2 * d)
        band = TWO;
    else if (y >= 2 * d - 20 && y < 3 * d)
        band = THREE;
    else if (y >= 3 * d - 20 && y < 4 * d)
        band = FOUR;
    else if (y >= 4 * d - 20 && y < 5 * d)
        band = FIVE;
    else if (y >= 5 * d - 20)
        band = TOP;
    else
        return;  // below the lowest band: left as it is
    m_nowState[static_cast<size_t>(column)][static_cast<size_t>(row)] = band;
    SetObjPostion(column, row);
}

void Quiv7PostionChange::SetObjPostion(int32_t column, int32_t row) {
    if (!inGrid(column, row)) return;
    const size_t c = static_cast<size_t>(column), r = static_cast<size_t>(row);
    engine::RectTransform* item = m_gridItemTransform[c][r].get();
    engine::RectTransform* icon = m_iconTransform[c][r].get();
    const int32_t band = m_nowState[c][r];
    const BandLook look = lookOf(band);
    if (icon) {
        // The table has three x offsets; a reel beyond the third gets 0 and never indexes past it.
        icon->setAnchoredPosition({column <= 2 ? look.x[c] : 0, 0});
        icon->setLocalScale({look.sx, look.sy, 1});
    }
    if (item) item->setAnchoredPosition({0, static_cast<float>(band - 1) * static_cast<float>(m_iconDistance)});
}

void Quiv7PostionChange::SetObjPostionChange(int32_t column, int32_t row) {
    if (!inGrid(column, row)) return;
    const size_t c = static_cast<size_t>(column), r = static_cast<size_t>(row);
    engine::RectTransform* item = m_gridItemTransform[c][r].get();
    engine::RectTransform* icon = m_iconTransform[c][r].get();
    if (!item || !icon) return;
    // The middle line is fixed at 140, whatever the band height.
    const float a = std::fabs((item->anchoredPosition().y - 140) / 140);
    // Outside 0 to 280 the icon keeps its last look.
    if (a > 1) return;
    // At y = 70 or 210, a is 0.5 and the scale is 0.9 by 0.7, the same as bands TWO and FOUR; at 0
    // or 280 it is 0.8 by 0.4, as for ONE and FIVE.
    icon->setLocalScale({1 - 0.2f * a, 1 - 0.6f * a, 1});
    float x = 0;
    if (column == 0) x = -(15 * a + 3);
    // Grows from 3 at the middle line to 12 at a = 0.5, then stays there, so there is no jump.
    if (column == 2) x = a < 0.5f ? 18 * a + 3 : 12;
    icon->setAnchoredPosition({x, icon->anchoredPosition().y});
}

void Quiv7PostionChange::onUpdate() {
    if (!m_bCanRolling) return;
    for (size_t j = 0; j < m_gridItemTransform.size(); ++j)
        for (size_t i = 0; i < m_gridItemTransform[j].size(); ++i)
            SetObjPostionChange(static_cast<int32_t>(j), static_cast<int32_t>(i));
}
