#pragma once
// A net that a burst opens: shown 60 logic frames after its first collision
// call; an own net reports its fish to the table server once (message 6).
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_IBumped.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class By_NetContain;
class By_GameContain;

class By_NetBase : public By_IBump {
public:
    enum class NET_STATUS : int32_t { NORMAL = 0, HAVE_COLLISION = 1, DESTROY = 2 };
    static constexpr int32_t NET_NORMAL = 0, NET_ICE = 1, NET_ELECTRIC = 3, NET_VAMPIRE = 4, NET_SUPER = 5,
                             NET_POISON = 6, NET_DIZZY = 7, NET_VIRTUAL = 8, NET_THROUGH = 9;
    static constexpr int32_t m_iMaxUt = 60;

    explicit By_NetBase(By_NetContain* contain) : netContainer(contain) {}
    ~By_NetBase() override = default;

    int32_t m_iPos = 0;
    bool m_bSelf = false;
    int32_t m_iNetID = 0;  // -1 for a virtual net
    int64_t m_iBetValue = 0;
    int32_t m_iNetBodyID = 0;
    engine::Ref<engine::SceneObject> m_netBody;
    engine::Vector3 m_position;
    std::string key;
    By_CollisionPoint m_CollisionPoint;
    int32_t m_iCollisionRadius = 0;
    int32_t m_iCollisionUt = 0;
    NET_STATUS m_iNetStatus = NET_STATUS::NORMAL;
    By_NetClassType m_iNetType = NET_NORMAL;
    std::vector<int32_t> m_lisFishMainId;
    std::vector<int32_t> m_lisFishSubId;
    std::vector<int32_t> m_lisFishType;
    float m_fRotationY = 0;
    float m_fRotationW = 0;
    By_NetContain* netContainer = nullptr;

    // ---- virtual operations, in their table order ----
    bool CollisionObject(const std::vector<By_IBumped*>& objects) override;
    virtual void SetNetInfo(const By_NetGeneralInfo& info, engine::SceneObject* parent);
    virtual std::string GetAssetKey() { return "by/game/net/prefab/net_" + std::to_string(m_iNetBodyID); }
    virtual void Destroy();
    virtual void UtNet();
    virtual bool JudgeDestroy();
    virtual void ComputeCollisionPoint();
    virtual NET_STATUS GetNetStatus() const { return m_iNetStatus; }
    virtual By_NetClassType GetNetClassType() const { return m_iNetType; }

    // Message 6 for an own net's fish; negative when it could not be sent.
    static int32_t SendShotNet(int32_t netId, int32_t seat, const std::vector<int32_t>& mainIds,
                               const std::vector<int32_t>& subIds, const std::vector<int32_t>& types);

protected:
    By_GameContain* gameContainer() const;
};

// Nets of the ice, poison and dizzy shots: shown, never reporting.
class By_FishAttckNet : public By_NetBase {
public:
    using By_NetBase::By_NetBase;
    std::string GetAssetKey() override { return "by/game/fishShotNet/prefab/fsn_1"; }
    bool CollisionObject(const std::vector<By_IBumped*>&) override { return false; }
};

// The through shot's net, turned to the shot's heading.
class By_ThroughNetBase : public By_NetBase {
public:
    explicit By_ThroughNetBase(By_NetContain* contain) : By_NetBase(contain) { m_iNetType = NET_THROUGH; }
    std::string GetAssetKey() override { return "by/game/net/prefab/net_ztp"; }
};

// Another seat's net announced by the server: shown for 60 frames, never reporting.
class By_VirtualNet : public By_NetBase {
public:
    using By_NetBase::By_NetBase;
    void SetNetInfo(const By_NetGeneralInfo& info, engine::SceneObject* parent) override;
    bool CollisionObject(const std::vector<By_IBumped*>&) override { return false; }
    void ComputeCollisionPoint() override {}
};
