#pragma once
// The nets of the table: live list, idle pools by class type, pre-filled with
// 30 plain and 40 virtual nets.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_NetBase.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
class QARV_GameContain;
class IQARV_MainLogic;
class QARV_FishUdpLogic;

class QARV_NetContain {
public:
    using Factory = std::function<std::unique_ptr<QARV_NetBase>(QARV_NetContain*)>;
    static std::map<std::string, Factory>& NetClasses();
    // Back to the plain net alone.
    static void ResetNetClasses();
    // The class a net type asks for; null for a type without one.
    static const char* ClassNameFor(QARV_NetClassType type);

    static constexpr int32_t kPreNormalNets = 30, kPreVirtualNets = 40;

    QARV_NetContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* gameContain);
    ~QARV_NetContain();
    QARV_NetContain(const QARV_NetContain&) = delete;
    QARV_NetContain& operator=(const QARV_NetContain&) = delete;

    void Init();
    // Logic frame: run the nets, then drain the queue (new nets run next frame).
    void Update();
    bool AddNet(const QARV_NetGeneralInfo& info);

    const std::vector<QARV_NetBase*>& Nets() const { return m_lisNets; }
    size_t IdleCount(QARV_NetClassType type) const;

    IQARV_MainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;
    engine::Ref<engine::SceneObject> m_netContain;

private:
    QARV_NetBase* make(const char* className);

    std::vector<QARV_NetBase*> m_lisNets;
    std::map<QARV_NetClassType, std::deque<QARV_NetBase*>> m_dicIdles;
    std::vector<std::unique_ptr<QARV_NetBase>> m_owned;
};
