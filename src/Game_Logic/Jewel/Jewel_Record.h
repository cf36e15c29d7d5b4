#pragma once
// The elimination record panel: each elimination's icon pops up on the board,
// flies into a scrolling column and counts towards the combo text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Jewel/JewelPresentation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

class Jewel_EliOnce;
class Jewel_GameConfig;

namespace engine {
class ClipPlayer;
class Label;
class Transform;
}  // namespace engine

class Jewel_Record : public engine::Component, public IJewelRecord {
public:
    class MoveInfo {
    public:
        int32_t count = 0;
        float time = 0;  // real-time clock
    };

    engine::Ref<engine::ClipPlayer> m_combAni;
    engine::Ref<engine::Label> m_comboTxt;
    engine::Ref<engine::Transform> m_recordForward;
    engine::Ref<engine::Transform> m_eliOnceContainer;
    std::vector<engine::Ref<Jewel_EliOnce>> m_eliOnceList;
    std::vector<MoveInfo> m_moveInfoList;

    void Init(const std::string& eliOncePfbPath) override;
    void OnEliOnce(const std::shared_ptr<Jewel_EliOnceData>& once, engine::Vector3 position) override;
    void OnClean() override;
    void UtCombo();
    void UtContainerMove();
    engine::Vector3 GetEliOncePosition() const;

    static engine::Vector3 CalcControlPoint(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c);
    // Falls back to the minimum duration (logged once) when the distance range is empty.
    static float CalcDuration(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c);
    static engine::Ease CalcEase(engine::Vector3 s, engine::Vector3 e) {
        return s.y > e.y ? engine::Ease::InSine : engine::Ease::OutSine;
    }
};
