#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotContain.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotBase.h"

RiZoda1_FishShotContain::RiZoda1_FishShotContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                                 RiZoda1_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("fishShotContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_fishShotContain = root;
}

RiZoda1_FishShotContain::~RiZoda1_FishShotContain() = default;

std::unique_ptr<RiZoda1_FishShotBase> RiZoda1_FishShotContain::MakeShot(RiZoda1_FishShotClassType type,
                                                                        RiZoda1_FishShotContain* c) {
    using T = RiZoda1_FishShotClassType;
    switch (type) {
    case T::FISH_SHOT_NORMAL: return std::make_unique<RiZoda1_FishShotBase>(c);
    case T::FISH_OCT_FROZE_SHOT: return std::make_unique<RiZoda1_OctIceShot>(c);
    case T::FISH_PUFF_GROUP_ATTACK: return std::make_unique<RiZoda1_PufferPosionShot>(c);
    case T::FISH_SEAHORSE_CON_ATTCK: return std::make_unique<RiZoda1_SeahorseConShot>(c);
    default: return nullptr;
    }
}

void RiZoda1_FishShotContain::Update() {
    for (size_t i = 0; i < m_fishShots.size();) {
        RiZoda1_FishShotBase* shot = m_fishShots[i].get();
        shot->Update();
        if (shot->GetStatus() == FishShotStatus::DESTROY) {
            m_dicIdleFishShots[shot->m_type].push_back(std::move(m_fishShots[i]));
            m_fishShots.erase(m_fishShots.begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
    }
    if (!gameContainer) return;
    while (auto info = gameContainer->GetFishShotGeneralInfo()) {
        AddShot(*info);
        gameContainer->ReturnFishShotGeneral(std::move(info));
    }
}

void RiZoda1_FishShotContain::AddShot(const RiZoda1_FishShotGeneralInfo& info) {
    std::unique_ptr<RiZoda1_FishShotBase> shot;
    auto idle = m_dicIdleFishShots.find(info.iShotType);
    if (idle != m_dicIdleFishShots.end() && !idle->second.empty()) {
        shot = std::move(idle->second.front());
        idle->second.erase(idle->second.begin());
    } else {
        shot = MakeShot(info.iShotType, this);
    }
    if (!shot) return;
    shot->SetShotInfo(info, m_fishShotContain.get());
    m_fishShots.push_back(std::move(shot));
}
