/*
 * Runs the bullets that fish fire. Each Update first advances the live bullets and moves finished
 * ones to the idle list of their kind, then drains the queued records into AddShot, which takes an
 * idle bullet before it builds one. m_ownShots owns the bullets for the life of the container,
 * while the live and idle lists hold plain pointers to them.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishShotContain.h"

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "PexaBase5/LogManager.h"

By_FishShotContain::By_FishShotContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* go = engine::SceneObject::create("fishShotContain");
    if (contain && contain->sceneObject()) go->transform()->setParent(contain->sceneObject()->transform(), false);
    m_fishShotContain = engine::Ref<engine::SceneObject>(go);
}

By_FishShotContain::~By_FishShotContain() = default;

void By_FishShotContain::Update() {
    for (size_t i = 0; i < m_fishShots.size();) {
        By_FishShotBase* shot = m_fishShots[i];
        shot->Update();
        if (shot->GetStatus() != By_FishShotBase::FishShotStatus::DESTROY) {
            ++i;
            continue;
        }
        m_dicIdleFishShots[static_cast<By_FishShotClassType>(shot->GetFishShotType())].push_back(shot);
        // The index stays where it is, because the erase moves the next bullet into this slot.
        m_fishShots.erase(m_fishShots.begin() + std::ptrdiff_t(i));
    }
    if (!gameContainer) return;
    while (auto record = gameContainer->GetFishShotGeneralInfo()) {
        AddShot(*record);
        gameContainer->ReturnFishShotGeneral(std::move(record));
    }
}

void By_FishShotContain::AddShot(const By_FishShotGeneralInfo& info) {
    const By_FishShotClassType key = FishShotKindKey(info);
    By_FishShotBase* shot = nullptr;
    auto& idle = m_dicIdleFishShots[key];
    if (!idle.empty()) {
        shot = idle.front();
        idle.erase(idle.begin());
    } else {
        std::unique_ptr<By_FishShotBase> made = MakeFishShot(key, this);
        if (!made) {
            // The record is dropped without a bullet, and Update still hands it back to the queue.
            LogManager::getInst()->LogError("By_FishShotContain.AddShot: no fish shot kind for key " + std::to_string(key));
            return;
        }
        shot = made.get();
        m_ownShots.push_back(std::move(made));
    }
    shot->SetShotInfo(info, m_fishShotContain.get());
    m_fishShots.push_back(shot);
}
