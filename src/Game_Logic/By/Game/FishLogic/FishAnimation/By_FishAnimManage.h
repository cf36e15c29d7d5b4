#pragma once
// Plays, stops, times and speeds the named actions of the first game's fish:
// on the body's clip player, or from the type's baked vertex frames written
// into the fish's mesh on a 20 ms clock.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimData.h"
#include "Game_Logic/Utils/BakedFramePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class MeshFilter;
class SceneObject;
}  // namespace engine
class By_FishBase;

using OnPlayed_Delegate_FishAni = IBy_FishAnimManage::ActEnd;

struct By_FishAnimInfo : baked_player::InfoFields<By_FishBase, OnPlayed_Delegate_FishAni> {};
struct By_FishAnimation : baked_player::AnimationFields<By_FishBase, OnPlayed_Delegate_FishAni> {};

class By_FishAnimManage : public engine::Component, public IBy_FishAnimManage {
public:
    enum FishAniActNameIndex : int32_t {
        Index_swim0, Index_dead0, Index_open0, Index_close0, Index_opened0, Index_Beaten0, Index_attack0,
        Index_standby0, Index_standby1, Index_appear0, Index_disappear0, Index_jitter, Index_show0, Index_speak0,
        Index_call0, Index_change0, Index_appear1, Index_caught,
    };
    static constexpr const char* TAG = "By_FishAnimManage ";
    static constexpr const char* kDataFolder = "by/game/fish/animation/";
    // Past this lag the clock starts over instead of catching up tick by tick.
    static constexpr int64_t kMaxCatchUpMs = 1000;
    static inline const std::array<std::string, 18> actNameArr_FishAniAct{
        "swim0", "dead0",  "open0",  "close0", "opened0", "Beaten0", "attack0", "standby0", "standby1",
        "appear", "disappear0", "jitter", "show0", "speak0", "call0", "change0", "appear1", "struggle0"};
    static inline std::map<int32_t, std::shared_ptr<By_FishAnimData>> m_dicFishAnimData;

    By_FishAnimManage() = default;
    By_FishAnimManage(const By_FishAnimManage& o) : engine::Component(o) {}

    std::vector<std::shared_ptr<By_FishAnimInfo>> arr_FishAniInfo, arr_FishAniInfo_Idle;
    std::vector<std::unique_ptr<By_FishAnimation>> arr_FishAni, arr_FishAni_Idle;
    int64_t m_iLastTime = 0;
    int32_t m_frameTime = 20;
    std::vector<int32_t> _listLoadRes;
    bool _initOk = false;
    int32_t _loadIndex = 0;

    // ---- IBy_FishAnimManage ----
    void Register(By_FishBase* fish, ActEnd onEnd) override;
    void Clear(By_FishBase* fish) override;
    void Play(By_FishBase* fish, const std::string& actName) override;
    void Stop(By_FishBase* fish, bool isReset) override;
    std::string GetCurAnimName(By_FishBase* fish) override;
    bool GetFishStop(By_FishBase* fish) override;
    bool IsHaveAnimationAct(By_FishBase* fish, const std::string& actName) override;
    float GetAnimTime(By_FishBase* fish, const std::string& actName) override;
    void ChangeSpeed(By_FishBase* fish, float speed) override;
    int32_t GetBakedActionCount(int32_t fishType) override;
    int32_t GetBakedFrame(By_FishBase* fish) override;

    void ChangeSpeed(By_FishBase* fish, const std::string& actName, float speed);
    static bool IsSkinRes(int32_t fishType);
    By_FishAnimation* Get_FishAni(const By_FishBase* fish) const;
    By_FishAnimInfo* Get_FishAniInfo(const By_FishBase* fish) const;
    By_FishAnimInfo* GetFishAnimInfo_ByFishBody(const engine::SceneObject* body) const;
    static const By_FishAnimData* DataOf(int32_t fishType);
    // Unpacks a type's asset and keeps it; false (logged) when it is not one.
    static bool Store(int32_t fishType, const engine::AssetPtr& asset);

    engine::Task StartInit();
    void _loadFishAniData();
    static void Init();
    void ClearAssetCache() {}

    void onUpdate() override;
    // The clock: one tick for every whole 20 ms since the last one.
    void UpdateBaked(int64_t nowMs);
    void UtAnim();
    static int64_t NowMs();
};
