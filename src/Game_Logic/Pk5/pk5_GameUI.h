#pragma once
// The video-poker pay-table panel: ten rows (name and payout, five of a kind
// first), a progress bar and a highlight effect the scripts move onto the row
// of the hand just made. Rows come from the scripts: one outside 0-9 is logged
// and ignored.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class pk5_GameUI : public engine::Component {
public:
    static constexpr int32_t ROW_NUM = 10;

    std::array<engine::Ref<engine::Label>, ROW_NUM> m_texName;
    std::array<engine::Ref<engine::Label>, ROW_NUM> m_texMy;
    std::array<std::string, ROW_NUM> m_sName;
    std::array<int32_t, ROW_NUM> m_iMy{};
    engine::Ref<engine::Image> m_imgJindu;
    float m_iProgressM = 0;
    float m_iProgressN = 0;
    // Hand class of each row (the judge's classes).
    std::array<int32_t, ROW_NUM> m_iType{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    engine::Ref<engine::SceneObject> effItem;

    void onCreate() override;

    void SetRewardName(int32_t iRow, const std::string& name);
    // Shown with "#,#": nothing for 0.
    void SetRewardMy(int32_t iRow, int32_t iMy);
    // Moves the effect under the row's background, keeping its local placement.
    void EffectCdItem(engine::SceneObject* effect, int32_t iRow);
    void SetMark(engine::SceneObject* effect, int32_t iRow, bool bMark);
    void SetMarkByType(engine::SceneObject* effect, int32_t iType);
    // A max of 0 or less gives an empty bar.
    void SetProgress(float fNow, float fMax);

private:
    bool checkRow(int32_t iRow, const char* what) const;
};
