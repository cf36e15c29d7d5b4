/*
 * Turns queued net records into live nets and recycles finished ones. Update runs the whole cycle:
 * it steps the nets in m_lisNets, files ended ones in m_dicIdles under their class, then drains
 * the game container's record queue through AddNet. AddNet asks the idle lists first and falls
 * back on MakeNet. A net is owned by one of these two collections at a time, and BumpAt lends out
 * plain pointers to the open ones.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetContain.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_IdleKinds.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetBase.h"

RiZoda1_NetContain::RiZoda1_NetContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                       RiZoda1_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("netContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_netContain = root;
}

RiZoda1_NetContain::~RiZoda1_NetContain() = default;

std::unique_ptr<RiZoda1_NetBase> RiZoda1_NetContain::MakeNet(RiZoda1_NetClassType type, RiZoda1_NetContain* c) {
    using T = RiZoda1_NetClassType;
    switch (type) {
    case T::NET_NORMAL:
    case T::NET_SUPER: return std::make_unique<RiZoda1_NetBase>(c);
    case T::NET_ICE:
    case T::NET_POISON:
    case T::NET_DIZZY: return std::make_unique<RiZoda1_FishAttckNet>(c);
    case T::NET_VIRTUAL: return std::make_unique<RiZoda1_VirtualNet>(c);
    case T::NET_THROUGH: return std::make_unique<RiZoda1_ThroughNetBase>(c);
    default: return nullptr;
    }
}

void RiZoda1_NetContain::Init() {
    auto& normal = m_dicIdles[RiZoda1_NetClassType::NET_NORMAL];
    for (int32_t i = 0; i < kNormalNets; ++i) normal.push_back(std::make_unique<RiZoda1_NetBase>(this));
    auto& virt = m_dicIdles[RiZoda1_NetClassType::NET_VIRTUAL];
    for (int32_t i = 0; i < kVirtualNets; ++i) virt.push_back(std::make_unique<RiZoda1_VirtualNet>(this));
}

void RiZoda1_NetContain::Update() {
    rizoda1_idle::stepAndFile(
        m_lisNets, m_dicIdles, [](RiZoda1_NetBase& n) { n.UtNet(); },
        [](const RiZoda1_NetBase& n) { return n.GetNetStatus() == RiZoda1_NetBase::NET_STATUS::DESTROY; },
        [](const RiZoda1_NetBase& n) { return n.GetNetClassType(); }, [](const RiZoda1_NetBase&) {});
    if (!gameContainer) return;
    // A record goes back to the container only after AddNet has returned, because AddNet reads it
    // by reference.
    while (auto info = gameContainer->GetNetGeneral()) {
        AddNet(*info);
        gameContainer->ReturnNetGeneral(std::move(info));
    }
}

void RiZoda1_NetContain::AddNet(const RiZoda1_NetGeneralInfo& info) {
    std::unique_ptr<RiZoda1_NetBase> net =
        rizoda1_idle::takeOrMake(m_dicIdles, info.netType, [this](RiZoda1_NetClassType t) { return MakeNet(t, this); });
    // A class for which MakeNet gives null opens no net; the record is still handed back by
    // Update.
    if (!net) return;
    net->SetNetInfo(info, m_netContain.get());
    m_lisNets.push_back(std::move(net));
}

RiZoda1_IBump* RiZoda1_NetContain::BumpAt(size_t index) {
    // An index past the end gives null, and the list keeps ownership of the net it lends.
    return index < m_lisNets.size() ? m_lisNets[index].get() : nullptr;
}
