#pragma once
// Plays every fish's named animations through one of three back ends, chosen
// by what the body carries: a clip player, an animator, or else the vertex
// cache (frames of the fish type's QARV_FishAnimData written into its mesh on
// a 34 ms tick of the UTC clock, at most one step per drawn frame).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimData.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class MeshFilter;
}
class QARV_FishBase;

class QARV_FishAnimation {
public:
    QARV_FishBase* m_fishBase = nullptr;
    std::string m_curAnimName;
    bool m_bStop = false;
    float m_fSpeed = 1.0f;
};

class QARV_FishAnimInfo {
public:
    QARV_FishBase* m_fishBase = nullptr;
    int32_t m_iUpdateCount = 0;
    std::string m_curAnimName, m_nextAnimName;
    int32_t m_curAnimNameIndex = 0, m_curAnimIndex = 0, m_curAnimInteral = 1;
    bool m_bStop = false;
    engine::Ref<engine::MeshFilter> m_mesh;
    std::vector<int32_t> m_lisAnimInteral;
};

namespace QARV_GunStatus {
inline constexpr int GUNBASE_NORMAL_STATUS = 0, GUNBASE_SPEED_STATUS = 1, GUNBASE_DOUBLESHOT_STATUS = 2,
                     GUNBASE_TOPSPEED_STATUS = 3, GUNBASE_TRIBLESHOT_STATUS = 4, GUNBASE_PENETRATE_STATUS = 5,
                     GUNBASE_LOCKFISH_STATUS = 6, GUNBASE_HIGHT_LOCKFISH_STATUS = 8, GUNBASE_VIOLENT_ONE_STATUS = 9,
                     GUNBASE_VIOLENT_TWO_STATUS = 10;
}

class QARV_FishAnimManage : public FishBehaviour {
public:
    static inline std::map<int32_t, std::shared_ptr<QARV_FishAnimData>> m_dicFishAnimData;
    static constexpr int32_t kFrameTime = 34;

    std::vector<std::unique_ptr<QARV_FishAnimInfo>> m_lisFishAnimInfo, m_lisIdleFishAnimInfo;
    std::vector<std::unique_ptr<QARV_FishAnimation>> m_lisFishAnimation, m_lisIdleFishAnimation;
    int64_t m_iLastTime = 0;
    int32_t m_frameTime = kFrameTime;

    QARV_FishAnimManage() = default;
    // A copy starts with no records (the records name fish of the original).
    QARV_FishAnimManage(const QARV_FishAnimManage& o) : FishBehaviour(o) {}

    void Init() {}
    engine::Task StartInit();
    void Register(QARV_FishBase* fish);
    void Clear(QARV_FishBase* fish);
    void Play(QARV_FishBase* fish, const std::string& animName, const std::string& nextAnimName);
    void Stop(QARV_FishBase* fish, bool bInit);
    bool isPlay(QARV_FishBase* fish, const std::string& clipName);
    float GetSpeed(QARV_FishBase* fish);
    void ChangeSpeed(QARV_FishBase* fish, float speed);
    void ChangeSpeed(QARV_FishBase* fish, const std::string& animName, float speed);
    float GetAnimTime(QARV_FishBase* fish, const std::string& animName);
    std::string GetCurAnimName(QARV_FishBase* fish);
    bool GetBStop(QARV_FishBase* fish);
    // Drops every record of this very fish object (it is going away).
    void Forget(const QARV_FishBase* fish);
    // The drawn-frame tick.
    void Update();
    void onUpdate() override { Update(); }

    QARV_FishAnimation* FindAnimation(const QARV_FishBase* fish) const;
    QARV_FishAnimInfo* FindAnimInfo(const QARV_FishBase* fish) const;

    // The UTC milliseconds the tick reads.
    static int64_t NowMs();

private:
    void Step();
    static const QARV_FishAnimData* DataOf(const QARV_FishBase* fish);
};
