/*
 * Steps the fish bullets in flight and turns queued records into new ones. Each Update steps the
 * live shots first and drains the record queue afterwards, so a bullet made in one frame gets its
 * first step in the next. Every record passes through AddShot, which gets a shot from the idle map
 * or from MakeShot and readies both the same way.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotContain.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_IdleKinds.h"

RiZoda1_FishShotContain::RiZoda1_FishShotContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                                 RiZoda1_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("fishShotContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_fishShotContain = root;
}

// Defined here because destroying the owned shots needs the full shot type, which the header only
// declares.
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
    // Ended shots are filed under m_type, while AddShot looks them up by the record's iShotType;
    // the two must agree for reuse to yield the right class.
    rizoda1_idle::stepAndFile(
        m_fishShots, m_dicIdleFishShots, [](RiZoda1_FishShotBase& s) { s.Update(); },
        [](const RiZoda1_FishShotBase& s) { return s.GetStatus() == FishShotStatus::DESTROY; },
        [](const RiZoda1_FishShotBase& s) { return s.m_type; }, [](const RiZoda1_FishShotBase&) {});
    if (!gameContainer) return;
    while (auto info = gameContainer->GetFishShotGeneralInfo()) {
        AddShot(*info);
        // The record goes back only after AddShot has finished reading it by reference.
        gameContainer->ReturnFishShotGeneral(std::move(info));
    }
}

void RiZoda1_FishShotContain::AddShot(const RiZoda1_FishShotGeneralInfo& info) {
    std::unique_ptr<RiZoda1_FishShotBase> shot = rizoda1_idle::takeOrMake(
        m_dicIdleFishShots, info.iShotType, [this](RiZoda1_FishShotClassType t) { return MakeShot(t, this); });
    // A kind without a bullet ends here, and Update still returns its record.
    if (!shot) return;
    shot->SetShotInfo(info, m_fishShotContain.get());
    m_fishShots.push_back(std::move(shot));
}
