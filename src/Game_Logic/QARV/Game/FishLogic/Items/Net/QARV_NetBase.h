#pragma once
// A net: what a burst shot leaves on the screen. The local seat's net reports
// the fish its shot caught to the table server (message 6) in its first
// collision pass, one logic frame after the burst; every net then stays 60
// logic frames and goes back to its container's pool.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}
class QARV_NetContain;
class QARV_GameContain;
class QARV_PlayerNode;

enum class QARV_NetStatus : int32_t { NORMAL = 0, HAVE_COLLISION = 1, DESTROY = 2 };

class QARV_NetBase : public QARV_IBump {
public:
    using NET_STATUS = QARV_NetStatus;
    static constexpr int32_t m_iMaxUt = 60;
    static constexpr uint8_t kShotNetMsg = 6;
    // The 12-bit count of message 6 and the count byte of message 85.
    static constexpr size_t kMaxReportFish = 0xFFF, kMaxFreezeFish = 0xFF;

    explicit QARV_NetBase(QARV_NetContain* contain);
    ~QARV_NetBase() override = default;

    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override;
    virtual void SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent);
    virtual std::string GetAssetKey();
    virtual void Destroy();
    virtual void UtNet();
    virtual bool JudgeDestroy();
    virtual void ComputeCollisionPoint();
    QARV_NetStatus GetNetStatus() const { return m_iNetStatus; }
    // The kind under which the container pools the net.
    virtual QARV_NetClassType GetNetClassType() const { return m_iNetType; }
    QARV_NetContain* netContainer() const { return m_netContain; }

    // The fish as message 6 packs it: main id 46-63, sub id 36-45, type 18-35.
    // A value too wide for its bits is logged and cut to them.
    static uint64_t PackFishInfo(int32_t mainId, int32_t subId, int32_t fishType);

    // ---- fields, in declared order ----
    int32_t m_iPos = 0;
    bool m_bSelf = false;
    int32_t m_iNetID = 0;
    int64_t m_iBetValue = 0;
    int32_t m_iNetBodyID = 0;
    engine::Ref<engine::SceneObject> m_netBody;
    engine::Vector3 m_position;
    std::string key;
    QARV_CollisionPoint m_CollisionPoint;
    int32_t m_iCollisionRadius = 0;
    int32_t m_iCollisionUt = 0;
    QARV_NetStatus m_iNetStatus = QARV_NetStatus::NORMAL;
    QARV_NetClassType m_iNetType = QARV_NetClassType::NET_NORMAL;
    std::vector<int32_t> m_lisFishMainId, m_lisFishSubId, m_lisFishType;

protected:
    QARV_GameContain* gameContainer() const;
    QARV_PlayerNode* selfNode() const;
    // Sends message 6 with the net's fish; false when nothing could go out.
    bool SendShotNetReq(QARV_PlayerNode& self);

    QARV_NetContain* m_netContain = nullptr;
};
