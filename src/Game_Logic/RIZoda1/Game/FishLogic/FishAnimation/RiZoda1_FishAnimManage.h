#pragma once
// The one place the fish kinds play, stop, time and speed their named
// actions: through the model's clip player (engine animation), or through a
// baked-frame player copying the type's stored vertex frames into the fish's
// mesh on a 20 ms clock. Owns the action-name table of the game variant.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimData.h"
#include "Game_Logic/Utils/BakedFramePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class ClipPlayer;
class MeshFilter;
class SceneObject;
}  // namespace engine
class RiZoda1_FishBase;
class RiZoda1_FishAnimInfo;

using OnPlayed_Delegate_FishAni = std::function<void(const std::string& actName)>;

// What the manager reads and sets on a fish beside its identity; every fish
// kind carries it next to its fish base.
class RiZoda1_FishAnimSlots {
public:
    virtual ~RiZoda1_FishAnimSlots() = default;
    engine::Ref<engine::ClipPlayer> m_pAnimation;  // none for a baked fish
    engine::Ref<engine::MeshFilter> m_mesh;
    RiZoda1_FishAnimInfo* m_pAnimationInfo = nullptr;  // its baked player while registered
    // A non-looping action has ended.
    virtual void Do_ShowActEnd() = 0;
};

class RiZoda1_FishAnimInfo : public baked_player::InfoFields<RiZoda1_FishBase, OnPlayed_Delegate_FishAni> {};
class RiZoda1_FishAnimation : public baked_player::AnimationFields<RiZoda1_FishBase, OnPlayed_Delegate_FishAni> {};

namespace RiZoda1_GunStatus {
inline constexpr int32_t GUNBASE_NORMAL_STATUS = 0, GUNBASE_SPEED_STATUS = 1, GUNBASE_DOUBLESHOT_STATUS = 2,
                         GUNBASE_TOPSPEED_STATUS = 3, GUNBASE_TRIBLESHOT_STATUS = 4, GUNBASE_PENETRATE_STATUS = 5,
                         GUNBASE_LOCKFISH_STATUS = 6, GUNBASE_HIGHT_LOCKFISH_STATUS = 8,
                         GUNBASE_VIOLENT_ONE_STATUS = 9, GUNBASE_VIOLENT_TWO_STATUS = 10;
}

class RiZoda1_FishAnimManage : public engine::Component {
public:
    enum FishAniActNameIndex : int32_t {
        Index_swim0, Index_dead0, Index_open0, Index_close0, Index_opened0, Index_Beaten0, Index_attack0,
        Index_standby0, Index_standby1, Index_appear0, Index_disappear0, Index_jitter, Index_show0, Index_speak0,
        Index_call0, Index_change0, Index_appear1, Index_caught, Index_custom1, Index_custom2, Index_custom3,
    };
    static constexpr size_t kActCount = 21;
    static constexpr const char* TAG = "RiZoda1_FishAnimManage ";
    // Past this lag the baked clock starts over instead of catching up (a
    // pause or a clock jump would run thousands of ticks in one frame).
    static constexpr int64_t kMaxCatchUpMs = 1000;

    static const std::array<std::string, kActCount>& ActNames550();
    static const std::array<std::string, kActCount>& ActNamesOther();
    static inline std::array<std::string, kActCount> actNameArr_FishAniAct = ActNames550();
    static inline float speed_FishAni = 1.0f;
    static inline std::map<int32_t, std::shared_ptr<RiZoda1_FishAnimData>> m_dicFishAnimData;

    RiZoda1_FishAnimManage() = default;
    // A copy starts with no records (the records name fish of the original).
    RiZoda1_FishAnimManage(const RiZoda1_FishAnimManage& o) : engine::Component(o) {}

    std::vector<std::unique_ptr<RiZoda1_FishAnimInfo>> arr_FishAniInfo, arr_FishAniInfo_Idle;
    std::vector<std::unique_ptr<RiZoda1_FishAnimation>> arr_FishAni, arr_FishAni_Idle;
    int64_t m_iLastTime = 0;  // ms of the monotonic clock at the last baked tick
    int32_t m_frameTime = 20;
    std::vector<int32_t> _listLoadRes;
    bool _initOk = false;
    int32_t _loadIndex = 0;

    // The action names of the game being entered (its game id).
    static void InitByAnim();
    // Loads and unpacks the baked data of every fish type of the fish profiles.
    static void Init();
    engine::Task StartInit();
    // Reports 33 + 23 * index / count (33 for an empty list), marks the load
    // done and empties the list.
    void _loadFishAniData();

    void Register(RiZoda1_FishBase* fish, OnPlayed_Delegate_FishAni callback);
    void Clear(RiZoda1_FishBase* fish);
    void Play(RiZoda1_FishBase* fish, const std::string& actName);
    void Stop(RiZoda1_FishBase* fish, bool reset);
    float GetAnimTime(RiZoda1_FishBase* fish, const std::string& actName);
    std::string GetCurAnimName(RiZoda1_FishBase* fish);
    bool GetFishStop(RiZoda1_FishBase* fish);
    bool IsHaveAnimationAct(RiZoda1_FishBase* fish, const std::string& actName);
    void ChangeSpeed(RiZoda1_FishBase* fish, float speed);
    void ChangeSpeed(RiZoda1_FishBase* fish, const std::string& actName, float speed);
    void ChangeNewSpeed(RiZoda1_FishBase* fish, float speed);
    void ChangeSingleSpeed(RiZoda1_FishBase* fish, const std::string& actName, float speed);
    static bool IsSkinRes(int32_t fishType);
    RiZoda1_FishAnimInfo* GetFishAnimInfo_ByFishBody(const engine::SceneObject* body) const;
    void ClearAssetCache() {}

    // The baked clock, once per drawn frame.
    void onUpdate() override;
    void UpdateBaked(int64_t nowMs);
    // One 20 ms tick.
    void Tick();
    static int64_t NowMs();

    RiZoda1_FishAnimation* FindAnimation(const RiZoda1_FishBase* fish) const;
    RiZoda1_FishAnimInfo* FindAnimInfo(const RiZoda1_FishBase* fish) const;
    static const RiZoda1_FishAnimData* DataOf(int32_t fishType);

private:
    void setSpeed(RiZoda1_FishBase* fish, const std::string& actName, float speed, bool remember);
    void allSpeeds(RiZoda1_FishBase* fish, float speed, bool remember);
};
