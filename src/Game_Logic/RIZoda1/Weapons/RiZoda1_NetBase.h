#pragma once
// The net a shot bursts into. The user's own net reports its catch in the
// shot-net request (message 6) at its first collision step; every net then
// shows for 60 logic frames and goes back to the pool.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class RiZoda1_GameContain;
class RiZoda1_NetContain;

class RiZoda1_NetBase : public RiZoda1_IBump {
public:
    enum class NET_STATUS : int32_t { NORMAL = 0, HAVE_COLLISION = 1, DESTROY = 2 };
    static constexpr int32_t m_iMaxUt = 60;

    explicit RiZoda1_NetBase(RiZoda1_NetContain* contain) : netContainer(contain) {}
    ~RiZoda1_NetBase() override = default;

    int32_t m_iPos = 0;
    bool m_bSelf = false;
    int32_t m_iNetID = 0;
    int64_t m_iBetValue = 0;
    int32_t m_iNetBodyID = 0;
    uint8_t m_iBetMultiple = 0;
    engine::Ref<engine::SceneObject> m_netBody;
    engine::Vector3 m_position;
    std::string key;
    RiZoda1_CollisionPoint m_CollisionPoint;
    int32_t m_iCollisionRadius = 0;
    int32_t m_iCollisionUt = 0;
    NET_STATUS m_iNetStatus = NET_STATUS::NORMAL;
    RiZoda1_NetClassType m_iNetType = RiZoda1_NetClassType::NET_NORMAL;
    std::vector<int32_t> m_lisFishMainId, m_lisFishSubId, m_lisFishType;
    float m_fRotationY = 0, m_fRotationW = 0;
    RiZoda1_NetContain* netContainer = nullptr;

    // ---- virtual operations, in their table order ----
    virtual void SetNetInfo(const RiZoda1_NetGeneralInfo& info, engine::SceneObject* parent);
    virtual std::string GetAssetKey();
    virtual void Destroy();
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) override;
    virtual void UtNet();
    virtual bool JudgeDestroy();
    virtual void ComputeCollisionPoint();
    virtual NET_STATUS GetNetStatus() const { return m_iNetStatus; }
    virtual RiZoda1_NetClassType GetNetClassType() const { return m_iNetType; }

    // Message 6: the head and one entry per caught fish; the send's result.
    static int32_t SendShotNet(int32_t netId, int32_t seat, uint8_t betMultiple, const std::vector<int32_t>& mainIds,
                               const std::vector<int32_t>& subIds, const std::vector<int32_t>& types);

protected:
    RiZoda1_GameContain* gameContainer() const;
};

// Ice, poison and dizzy nets: shown, never reported, never ended by time.
class RiZoda1_FishAttckNet : public RiZoda1_NetBase {
public:
    using RiZoda1_NetBase::RiZoda1_NetBase;
    std::string GetAssetKey() override;
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>&) override { return false; }
};

// The through shot's net.
class RiZoda1_ThroughNetBase : public RiZoda1_NetBase {
public:
    explicit RiZoda1_ThroughNetBase(RiZoda1_NetContain* contain) : RiZoda1_NetBase(contain) {
        m_iNetType = RiZoda1_NetClassType::NET_THROUGH;
    }
    std::string GetAssetKey() override;
};

// Another seat's net sent by the server: it only shows.
class RiZoda1_VirtualNet : public RiZoda1_NetBase {
public:
    using RiZoda1_NetBase::RiZoda1_NetBase;
    void SetNetInfo(const RiZoda1_NetGeneralInfo& info, engine::SceneObject* parent) override;
    void ComputeCollisionPoint() override {}
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>&) override { return false; }
};
