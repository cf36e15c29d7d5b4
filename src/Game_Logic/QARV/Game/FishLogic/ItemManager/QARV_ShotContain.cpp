/*
 * Runs the players' shots from queued record to reuse. Update first drains the game container's
 * queue through AddShot, then steps the live shots, so a new shot already runs in the frame that
 * adds it. Finished shots go to an idle pool under their key, and AddShot looks there before
 * asking the registered maker for a new one. MonoUpdate moves the same live list between logic
 * frames but never removes from it. m_owned keeps the shots alive while raw pointers move between
 * list and pools.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

std::map<std::string, QARV_ShotContain::Factory>& QARV_ShotContain::ShotClasses() {
    static std::map<std::string, Factory> classes;
    return classes;
}

void QARV_ShotContain::ResetShotClasses() { ShotClasses().clear(); }

const char* QARV_ShotContain::ClassNameFor(QARV_ShotSkillType type) {
    switch (type) {
        case QARV_ShotSkillType::SHOT_SKILL_LASER: return "QARV_ShotLaser";
        case QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT: return "QARV_ShotSplit";
        case QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT2: return "QARV_ShotSplitChild";
        default: return "QARV_ShotWithTrail";
    }
}

QARV_ShotContain::QARV_ShotContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                   QARV_GameContain* gameContain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(gameContain) {
    m_shotContain = engine::SceneObject::create("shotContain");
}

QARV_ShotContain::~QARV_ShotContain() {
    // Another container may have become the instance since; its pointer must survive this
    // destructor.
    if (m_instance == this) m_instance = nullptr;
    if (m_shotContain) engine::destroy(m_shotContain.get());
}

size_t QARV_ShotContain::IdleCount(int32_t key) const {
    auto it = m_dicIdleShots.find(key);
    return it == m_dicIdleShots.end() ? 0 : it->second.size();
}

bool QARV_ShotContain::AddShot(const QARV_ShotGeneralInfo& info) {
    // Skill value 3 with body type 2 gives key 2003. PoolKey must yield the same number when the
    // shot is retired, or it will not be found here again.
    const int32_t key = static_cast<int32_t>(info.shotSkillType) + info.iShotBodyType * 1000;
    QARV_ShotBase* shot = nullptr;
    auto idle = m_dicIdleShots.find(key);
    if (idle != m_dicIdleShots.end() && !idle->second.empty()) {
        shot = idle->second.front();
        idle->second.pop_front();
    } else {
        const char* name = ClassNameFor(info.shotSkillType);
        auto maker = ShotClasses().find(name);
        if (maker == ShotClasses().end() || !maker->second) {
            LogManager::getInst()->LogError(std::string("QARV_ShotContain: no shot class ") + name + " for skill " +
                                            std::to_string(static_cast<int32_t>(info.shotSkillType)));
            return false;
        }
        auto made = maker->second(this);
        if (!made) return false;
        LogManager::getInst()->Log(std::string("QARV_ShotContain: new ") + name + " key " + std::to_string(key));
        shot = made.get();
        m_owned.push_back(std::move(made));
    }
    shot->SetShotInfo(info, m_shotContain.get());
    m_listShots.push_back(shot);
    return true;
}

void QARV_ShotContain::Update() {
    if (gameContainer) {
        while (auto record = gameContainer->GetShotGeneral()) {
            AddShot(*record);
            gameContainer->ReturnShotGeneral(std::move(record));
        }
    }
    QARV_TableItem* table = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    // Without a table the queue has been drained, but the shots neither run nor get counted.
    if (!table) return;
    // Counts are rebuilt from zero each frame, after retired shots are taken out, so they cover
    // only shots still live.
    table->m_playerShotNumArr.fill(0);
    for (size_t i = 0; i < m_listShots.size();) {
        // The pointer is copied out and the loop goes by index, so a shot appended during UtShot
        // cannot invalidate either.
        QARV_ShotBase* shot = m_listShots[i];
        shot->UtShot();
        if (shot->m_iShotStatus == QARV_ShotStatus::DESTROY) {
            m_dicIdleShots[shot->PoolKey()].push_back(shot);
            m_listShots.erase(m_listShots.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (shot->m_iPos >= 0 && shot->m_iPos < 4) ++table->m_playerShotNumArr[static_cast<size_t>(shot->m_iPos)];
        ++i;
    }
}

void QARV_ShotContain::MonoUpdate(float deltaTime) {
    const size_t n = m_listShots.size();
    // n is fixed up front, so shots added during this pass wait for the next one; the second test
    // covers a list that became shorter.
    for (size_t i = 0; i < n && i < m_listShots.size(); ++i) m_listShots[i]->UtDeltaShot(deltaTime);
}

void QARV_ShotContain::Explosion(int32_t shotId, int32_t seat) {
    for (QARV_ShotBase* shot : m_listShots) {
        if (shot->m_iShotID != shotId || shot->m_iPos != seat) continue;
        // A locked shot is only marked here instead of exploding at once.
        if (shot->IsLockedShot())
            shot->m_bDestoryInServer = true;
        else
            shot->Explosion(nullptr);
        // Ends at the first match, so the list is not walked further after Explosion has run.
        return;
    }
}

void QARV_ShotContain::RemoveShot(int32_t seat) {
    for (size_t i = 0; i < m_listShots.size(); ++i) {
        QARV_ShotBase* shot = m_listShots[i];
        // The shot stays in the list; Update pools it once its status is DESTROY.
        if (shot->m_iPos == seat && shot->m_iShotStatus != QARV_ShotStatus::DESTROY) shot->Destroy();
    }
}
