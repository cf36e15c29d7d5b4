#pragma once
// The hero boss of fish type 1589: walks the bottom of the fish layer on a
// two-leg track, speaks once during its stand-by poses, and on death shows a
// full-screen video before its death timeline (older timeline form).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossPerformBases.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}
namespace QMXR::Fish::Video {
class VideoInstance;
}

namespace Vellu_Qorb::Game {

class QARV_KestrumTimeLine : public QARV_HeroTimeLineOldBase {
public:
    static constexpr int32_t kFishType = 1589;
    static constexpr const char* kTimeLineName = "eff_dead_1589_timeline";
    static constexpr const char* kVoicePath = "fish/1589/sounds@1589_voice_";
    static constexpr int32_t kMaxJumpBursts = 100;  // bursts beyond this come from a bad record

    QARV_KestrumTimeLine();
    ~QARV_KestrumTimeLine() override;

    std::vector<engine::Ref<engine::Camera>> performCameraCache;
    std::array<engine::Vector3, 2> arrStartPos{engine::Vector3{-15, -99.3f, 0}, engine::Vector3{15, -99.3f, 0}};
    std::array<engine::Vector3, 2> arrEndPos{engine::Vector3{15, -99.3f, 0}, engine::Vector3{-15, -99.3f, 0}};
    std::array<engine::Vector3, 2> arrRot{};
    float m_fSpeed = 0.05f;
    float m_fOneTrackFrame = 600;
    bool hasPlayVoice = false;
    int32_t voicePlayRate = 3;
    int32_t hasPlayStandbyTime = 0;
    std::shared_ptr<QMXR::Fish::Video::VideoInstance> _videoInstance;
    bool _videoHandled = false;
    engine::Vector3 DepthDir;

    bool SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void NormalUpdate() override;
    void SetStandbyEffShow(bool show) override;
    void OnPlaySwimAnim() override;
    bool EnablePerformSkipButton() override { return true; }
    void OnShowPerform() override;
    void HideFishObj() override;
    void DelayShowPanel() override;
    void LoadTimeLine() override;
    void SetTimeLineObj() override;
    void SetJumpFlow() override;
    void OnShowPanel() override;
    void ShowBgMaskPanel(bool show) override;
    bool ShowSpecialUI() override { return true; }

    void SetPos();
    void OnVideoNaturalFinished();
    void OnVideoSkipClicked();
    void SkipVideoAndPerform();
    void OnReceiveCustomEvent(const Vellu_Qorb::Events::EventTypes::TimeLineFishCustomEvent& e);
    void OnCustomEvent(const std::string& content);

    // The jump names of the death timeline for a burst count.
    static std::vector<std::string> JumpFlowNames(int32_t bombCount);

private:
    void ReleaseVideo();
};

}  // namespace Vellu_Qorb::Game
