#pragma once
// The nets on the table: made from the queued net records after the nets of
// the frame have run, so a new net first runs in the next logic frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_NetBase;

class By_NetContain : public IBy_NetContain, public IBy_BumpList {
public:
    static constexpr int32_t kWarmNormalNets = 30;
    static constexpr int32_t kWarmVirtualNets = 40;

    By_NetContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    ~By_NetContain() override;

    std::vector<By_NetBase*> m_lisNets;
    std::map<By_NetClassType, std::vector<By_NetBase*>> m_dicIdles;
    engine::Ref<engine::SceneObject> m_netContain;
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;

    void Init() override;
    void Update() override;
    void AddNet(const By_NetGeneralInfo& info);

    size_t BumpCount() const override { return m_lisNets.size(); }
    By_IBump* BumpAt(size_t i) override;

private:
    By_NetBase* keep(std::unique_ptr<By_NetBase> net);
    std::vector<std::unique_ptr<By_NetBase>> m_ownNets;
    // The net kind of a record's net type; none for a type without one.
    static std::unique_ptr<By_NetBase> MakeNetKind(By_NetContain* contain, By_NetClassType type);
};
