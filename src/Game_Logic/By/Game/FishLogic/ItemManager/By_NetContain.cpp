/*
 * Steps the nets in play once per update and recycles them. A net has one owner, m_ownNets, while
 * m_lisNets and the idle lists hold plain pointers to it. Update runs the nets in play, moves
 * those in DESTROY status to the idle list of their type, and then empties the container's record
 * queue through AddNet, which takes an idle net before it builds a new one.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_NetContain.h"

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Weapons/By_NetBase.h"
#include "PexaBase5/LogManager.h"

By_NetContain::By_NetContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* go = engine::SceneObject::create("netContain");
    if (contain && contain->sceneObject()) go->transform()->setParent(contain->sceneObject()->transform(), false);
    m_netContain = engine::Ref<engine::SceneObject>(go);
}

// Defined here because the header only forward-declares By_NetBase, and deleting the owned nets
// needs the full class.
By_NetContain::~By_NetContain() = default;

std::unique_ptr<By_NetBase> By_NetContain::MakeNetKind(By_NetContain* c, By_NetClassType type) {
    switch (type) {
    case By_NetBase::NET_NORMAL:
    case By_NetBase::NET_SUPER: return std::make_unique<By_NetBase>(c);
    case By_NetBase::NET_ICE:
    case By_NetBase::NET_POISON:
    case By_NetBase::NET_DIZZY: return std::make_unique<By_FishAttckNet>(c);
    case By_NetBase::NET_VIRTUAL: return std::make_unique<By_VirtualNet>(c);
    case By_NetBase::NET_THROUGH: return std::make_unique<By_ThroughNetBase>(c);
    default: return nullptr;
    }
}

// Nothing here takes a net out of m_ownNets, so the returned pointer stays valid for the
// container's lifetime, even when the vector grows.
By_NetBase* By_NetContain::keep(std::unique_ptr<By_NetBase> net) {
    By_NetBase* raw = net.get();
    m_ownNets.push_back(std::move(net));
    return raw;
}

void By_NetContain::Init() {
    auto& normal = m_dicIdles[By_NetBase::NET_NORMAL];
    for (int32_t i = 0; i < kWarmNormalNets; ++i) normal.push_back(keep(std::make_unique<By_NetBase>(this)));
    auto& virt = m_dicIdles[By_NetBase::NET_VIRTUAL];
    for (int32_t i = 0; i < kWarmVirtualNets; ++i) virt.push_back(keep(std::make_unique<By_VirtualNet>(this)));
}

By_IBump* By_NetContain::BumpAt(size_t i) { return i < m_lisNets.size() ? m_lisNets[i] : nullptr; }

void By_NetContain::Update() {
    for (size_t i = 0; i < m_lisNets.size();) {
        By_NetBase* net = m_lisNets[i];
        net->UtNet();
        if (net->GetNetStatus() != By_NetBase::NET_STATUS::DESTROY) {
            ++i;
            continue;
        }
        // No ++i on this path: after removing index 2 the net from index 3 sits at 2 and must
        // still run this frame.
        m_dicIdles[net->GetNetClassType()].push_back(net);
        m_lisNets.erase(m_lisNets.begin() + std::ptrdiff_t(i));
    }
    if (!gameContainer) return;
    while (auto record = gameContainer->GetNetGeneral()) {
        AddNet(*record);
        gameContainer->ReturnNetGeneral(std::move(record));
    }
}

void By_NetContain::AddNet(const By_NetGeneralInfo& info) {
    By_NetBase* net = nullptr;
    // Idle lists go by type, not by class: an idle NET_ICE net is not taken for a NET_POISON
    // record, though both are By_FishAttckNet.
    auto& idle = m_dicIdles[info.netType];
    if (!idle.empty()) {
        net = idle.front();
        idle.erase(idle.begin());
    } else {
        auto made = MakeNetKind(this, info.netType);
        if (!made) {
            LogManager::getInst()->LogError("By_NetContain.AddNet: no net kind for type " + std::to_string(info.netType));
            return;
        }
        net = keep(std::move(made));
    }
    net->SetNetInfo(info, m_netContain.get());
    m_lisNets.push_back(net);
}
