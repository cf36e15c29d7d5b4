#pragma once
// The Quiv7 reels' drop-in when the game opens: the first reel's items fall
// in from above and wrap round, each reel starts the next at its first wrap,
// and at its sixth wrap a reel settles rows 0, 2 and 4 onto their places with
// a bounce; the third reel settling ends the drop-in. It runs once.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/RectTransform.h"

class Quiv7StartComing : public engine::Component {
public:
    int32_t m_iMinusValue = 1000;  // fall speed, anchored units per second
    float m_fBonceTime = 1;        // settling bounce, seconds
    int32_t m_iIndexColumn = 0;    // reels settled
    std::array<int32_t, 3> m_iNumAdd{0, 0, 0};             // wraps per reel
    std::array<bool, 3> m_bMoveNum{true, false, false};    // reels falling
    int32_t m_row = 6;
    int32_t m_column = 3;
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> m_gridItemTransform;  // column, row
    bool m_bCanRolling = false;
    engine::lua::Callback<void()> onComingEnd;

    void onUpdate() override;

    void Init();
    void SetComingValue(bool bRool) { m_bCanRolling = bRool; }

private:
    void fall(size_t reel, float drop);
    void settle(size_t reel);
};
