#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

void QARV_BossFishSupport::AfterGame(const Life& life, float seconds, std::function<void()> step) {
    Life alive = life;
    FishTimerHelper::addCallback2(
        [alive, step = std::move(step)](engine::Value) {
            if (!alive.expired()) step();
        },
        seconds);
}

void QARV_BossFishSupport::UseTrack(QARV_FishBase& fish, const Legs& start, const Legs& end, const Legs& rot,
                                    float oneTrackFrame) {
    fish.arrStartPos.assign(start.begin(), start.end());
    fish.arrEndPos.assign(end.begin(), end.end());
    fish.arrRot.assign(rot.begin(), rot.end());
    fish.m_fOneTrackFrame = oneTrackFrame;
}

bool QARV_BossFishSupport::HoldsOneCrossing(const QARV_FishBase& fish, float oneTrackFrame) {
    return oneTrackFrame < static_cast<float>(fish.m_iExistFrames) - fish.m_fNormalUtCountNum;
}

void QARV_BossFishSupport::HideBodyLater(QARV_PerformFishBase& fish, bool needBody, std::function<void()> then) {
    fish.Later(2.5f, [&fish, needBody, then = std::move(then)] {
        if (needBody && !fish.m_pFishBodyInfo) return;
        fish.SetFishBodyVisible(false);
        if (then) then();
    });
}

engine::Camera* QARV_BossFishSupport::StageCamera() {
    if (QARV_GlobalMethod::Is3DRoom()) {
        QARV_BackGroundContain* bg = QARV_BackGroundContain::Current();
        return bg ? bg->m_mainThreeCamera.get() : nullptr;
    }
    return QARV_FishWorld::FourCamera();
}

void QARV_BossFishSupport::PlaceByDepth(QARV_FishBase& fish, engine::Vector3& depthDir) {
    engine::Camera* camera = StageCamera();
    engine::SceneObject* body = fish.m_pFishBodyInfo.get();
    if (!body) return;
    engine::Transform* tr = body->transform();
    if (depthDir == engine::Vector3{} && camera)
        depthDir = tr->inverseTransformDirection(camera->transform()->forward());
    tr->setPosition(fish.ApplyDepthOffset(camera, tr));
}

float QARV_BossFishSupport::ClipLength(QARV_FishBase& fish, const std::string& clip) {
    if (QARV_FishAnimManage* anims = QARV_FishContain::m_animManage.get()) return anims->GetAnimTime(&fish, clip);
    engine::ClipPlayer* legacy = fish.m_pAnimation.get();
    const engine::ClipState* state = legacy ? legacy->state(clip) : nullptr;
    return state ? state->length() : 0;
}

void QARV_BossFishSupport::PlayFishClip(QARV_FishBase& fish, const std::string& clip) {
    if (QARV_FishAnimManage* anims = QARV_FishContain::m_animManage.get())
        anims->Play(&fish, clip, "");
    else if (engine::ClipPlayer* legacy = fish.m_pAnimation.get())
        legacy->play(clip);
}

void QARV_BossFishSupport::StopFishClips(QARV_FishBase& fish) {
    if (QARV_FishAnimManage* anims = QARV_FishContain::m_animManage.get())
        anims->Stop(&fish, false);
    else if (engine::ClipPlayer* legacy = fish.m_pAnimation.get())
        legacy->stop();
}

bool QARV_BossFishSupport::IsSelfSeat(int32_t serverSeat) {
    if (selfServerSeat) return serverSeat >= 0 && serverSeat == selfServerSeat();
    return QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(serverSeat);
}

bool QARV_BossFishSupport::AutoSkipsSpectator(int32_t killerServerSeat) {
    return QARV_GlobalData::iSkipAni == 1 && !IsSelfSeat(killerServerSeat);
}

void QARV_BossFishSupport::PlaySound(const std::string& path, ESoundGroup group) {
    if (watch) watch(path, group);
    QARV_SoundPlayerNew::PlayEffectWithGroup(path, group);
}

void QARV_BossFishSupport::PlayMusic(const std::string& path, bool loop) {
    if (watch) watch(path, ESoundGroup::BGM);
    QARV_SoundPlayerNew::PlayMusic(path, loop);
}
