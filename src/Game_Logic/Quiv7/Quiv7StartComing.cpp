/*
 * Drops the reels in one after another. Init lifts the items by 350, then onUpdate lowers each
 * moving reel through fall, which wraps items back to the top, starts the next reel and finally
 * hands over to settle.
 */
#include "Game_Logic/Quiv7/Quiv7StartComing.h"

#include <algorithm>
#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

void Quiv7StartComing::Init() {
    const size_t cols = static_cast<size_t>(std::max(m_column, 0));
    const size_t rows = static_cast<size_t>(std::max(m_row, 0));
    m_gridItemTransform.assign(cols, std::vector<engine::Ref<engine::RectTransform>>(rows));
    for (size_t j = 0; j < cols; ++j)
        for (size_t i = 0; i < rows; ++i) {
            auto* item = Utilities::TransformUtils::getComponent<engine::RectTransform>(
                this, "roll_" + std::to_string(j) + "/grid_item_" + std::to_string(i));
            m_gridItemTransform[j][i] = item;
            // The lift is added to the current height, so a second Init raises the items again.
            if (item) item->setAnchoredPosition({0, item->anchoredPosition().y + 350});
        }
}

void Quiv7StartComing::onUpdate() {
    if (!m_bCanRolling) return;
    const float drop = engine::Time::deltaTime() * static_cast<float>(m_iMinusValue);
    for (size_t j = 0; j < m_bMoveNum.size() && j < m_gridItemTransform.size(); ++j)
        if (m_bMoveNum[j]) fall(j, drop);
}

void Quiv7StartComing::fall(size_t reel, float drop) {
    for (auto& ref : m_gridItemTransform[reel]) {
        engine::RectTransform* item = ref.get();
        if (!item) continue;
        const float y = item->anchoredPosition().y - drop;
        item->setAnchoredPosition({0, y});
        // The count is per reel, not per item: the first five wraps happen at -70, the sixth only
        // at -100.
        if (!((y <= -70 && m_iNumAdd[reel] < 5) || y <= -100)) continue;
        item->setAnchoredPosition({0, 350});
        ++m_iNumAdd[reel];
        if (m_iNumAdd[reel] == 1 && reel + 1 < m_bMoveNum.size()) m_bMoveNum[reel + 1] = true;
        if (m_iNumAdd[reel] == 6) {
            // Returning at once keeps the remaining items from being moved after their tweens have
            // started.
            settle(reel);
            return;
        }
    }
}

void Quiv7StartComing::settle(size_t reel) {
    m_bMoveNum[reel] = false;
    const auto& items = m_gridItemTransform[reel];
    const float targets[] = {0, 140, 280};
    for (size_t k = 0; k < 3; ++k) {
        // Rows 0, 2 and 4 land at 0, 140 and 280; odd rows stay where fall left them.
        const size_t row = 2 * k;
        if (row >= items.size()) break;
        if (engine::RectTransform* item = items[row].get()) {
            auto t = engine::tween::localMoveY(item, targets[k], m_fBonceTime);
            t->setEase(engine::Ease::OutQuart);
            t->setIgnoreTimeScale(true);
            t->setAutoKill(true);
        }
    }
    // The third settled reel ends the drop. The handler runs as the last tweens start, not when
    // they finish.
    if (++m_iIndexColumn == 3) {
        m_bCanRolling = false;
        Utilities::callLogged("Quiv7StartComing.onComingEnd", onComingEnd);
    }
}
