/*
 * Owns the shots in flight and matches them with burst reports that may come before their creation
 * records. Update opens a new collision pass, turns records into shots, ages the waiting marks and
 * only then steps the shots and recounts them per seat. Shots that have ended are filed by class,
 * and AddShot draws on them before MakeShot builds a new one. A short history of shot levels
 * outlives the shots themselves.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_IdleKinds.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotKinds.h"
#include "PexaBase5/LogManager.h"

RiZoda1_ShotContain::RiZoda1_ShotContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                         RiZoda1_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("shotContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_shotContain = root;
}

RiZoda1_ShotContain::~RiZoda1_ShotContain() {
    // The pointer is cleared only if it still names this container, so one that has run Init since
    // then stays reachable.
    if (m_instance == this) m_instance = nullptr;
}

void RiZoda1_ShotContain::Init() {
    m_instance = this;
    // A repeated Init takes over m_instance again but keeps the effect root it already has.
    if (m_effContainObj || !m_shotContain) return;
    m_effContainObj = engine::SceneObject::create("effcontain", m_shotContain->transform());
    m_effContainObj->setActive(false);
}

std::unique_ptr<RiZoda1_ShotBase> RiZoda1_ShotContain::MakeShot(RiZoda1_ShotClassType type, RiZoda1_ShotContain* c) {
    using T = RiZoda1_ShotClassType;
    switch (type) {
    case T::SHOT_ICE:
    case T::SHOT_ELECTRIC:
    case T::SHOT_VAMPIRE: return std::make_unique<RiZoda1_SpeShotBase>(c);
    case T::SHOT_FREEZE: return std::make_unique<RiZoda1_FreezeShotBase>(c);
    case T::SHOT_SUPER: return std::make_unique<RiZoda1_SuperShotBase>(c);
    case T::SHOT_THROUGH: return std::make_unique<RiZoda1_ThroughShotBase>(c);
    // Unlisted classes become trail shots, so the result is never null; AddShot relies on this and
    // uses the shot without a test.
    default: return std::make_unique<RiZoda1_ShotWithTrail>(c);
    }
}

void RiZoda1_ShotContain::AgeMarks() {
    for (auto it = m_markAge.begin(); it != m_markAge.end();) {
        // A mark starts at 0 and is raised before the test, so with a limit of 40 it expires on
        // the 40th call. Erasing yields the next iterator, which is why only the kept branch
        // advances it.
        if (++it->second < kMarkLifeFrames) {
            ++it;
            continue;
        }
        LogManager::getInst()->LogWarning("RiZoda1_ShotContain: burst mark " + it->first + " expired");
        m_dicShoutNotGeneralShot[it->first] = false;
        it = m_markAge.erase(it);
    }
}

void RiZoda1_ShotContain::Update() {
    // The new number makes the shots rebuild the shared fish boxes in this frame's collision pass.
    ++RiZoda1_ShotBase::s_pass;
    if (gameContainer) {
        while (auto info = gameContainer->GetShotGeneral()) {
            const std::string key = MarkKey(info->iShotID, info->iPos);
            auto mark = m_dicShoutNotGeneralShot.find(key);
            if (mark != m_dicShoutNotGeneralShot.end() && mark->second) {
                // One mark cancels one record. It is switched off at once, so a later shot with
                // the same id and seat is made normally.
                mark->second = false;
                m_markAge.erase(key);
            } else {
                AddShot(*info);
            }
            gameContainer->ReturnShotGeneral(std::move(info));
        }
    }
    AgeMarks();
    RiZoda1_TableItem* table = gameContainer ? gameContainer->tableItem : nullptr;
    // The counts are zeroed before the step because the callback below only adds to them.
    if (table) table->m_playerShotNumArr.fill(0);
    rizoda1_idle::stepAndFile(
        m_listShots, m_dicIdleShots, [](RiZoda1_ShotBase& s) { s.UtShot(); },
        [](const RiZoda1_ShotBase& s) { return s.GetShotStatus() == RiZoda1_ShotStatus::DESTROY; },
        [](const RiZoda1_ShotBase& s) { return s.m_iShotType; },
        [table](const RiZoda1_ShotBase& s) {
            if (table && s.m_iPos >= 0 && s.m_iPos <= 3) ++table->m_playerShotNumArr[size_t(s.m_iPos)];
        });
}

void RiZoda1_ShotContain::UtPosition() {
    // The count is taken first, so a shot added during the walk waits for the next step; the
    // second test guards against a list that has become shorter.
    const size_t n = m_listShots.size();
    for (size_t i = 0; i < n && i < m_listShots.size(); ++i) m_listShots[i]->UtPosition();
}

void RiZoda1_ShotContain::FastUt() {
    for (auto& shot : m_listShots) shot->FastUtShot();
}

void RiZoda1_ShotContain::AddShot(const RiZoda1_ShotGeneralInfo& info) {
    std::unique_ptr<RiZoda1_ShotBase> shot =
        rizoda1_idle::takeOrMake(m_dicIdleShots, info.shotType, [this](RiZoda1_ShotClassType t) { return MakeShot(t, this); });
    shot->SetShotInfo(info, m_shotContain.get());
    m_listShots.push_back(std::move(shot));
    AddShotInfoBak({info.iShotID, info.iShotLevel});
}

void RiZoda1_ShotContain::Explosion(int32_t shotId, int32_t seat) {
    // Id and seat must both match. If no shot is found, the pair is remembered as a text key: shot
    // 57 of seat 2 becomes "572".
    for (auto& shot : m_listShots)
        if (shot->GetShotID() == shotId && shot->GetPlayPos() == seat) {
            shot->Explosion(nullptr);
            return;
        }
    const std::string key = MarkKey(shotId, seat);
    m_dicShoutNotGeneralShot[key] = true;
    m_markAge[key] = 0;
}

void RiZoda1_ShotContain::RemoveShot(int32_t seat) {
    // Destroy releases the body and changes the status, but the shot stays in the list until the
    // next Update files it, so the walk is not disturbed.
    for (auto& shot : m_listShots)
        if (shot->GetPlayPos() == seat && shot->GetShotStatus() != RiZoda1_ShotStatus::DESTROY) shot->Destroy();
}

void RiZoda1_ShotContain::RemoveShot2(int32_t seat, int32_t shotId) {
    for (auto& shot : m_listShots)
        if (shot->GetPlayPos() == seat && shot->GetShotID() == shotId &&
            shot->GetShotStatus() != RiZoda1_ShotStatus::DESTROY)
            shot->Destroy();
}

void RiZoda1_ShotContain::AddShotInfoBak(const By1_ShotInfo& info) {
    // Keeps the latest 21 entries: with 21 held, the oldest goes, 20 remain and the new one makes
    // 21 again.
    if (m_lisShotsBak.size() > kShotsBak - 1) m_lisShotsBak.erase(m_lisShotsBak.begin());
    m_lisShotsBak.push_back(info);
}

int32_t RiZoda1_ShotContain::GetShotLevlByID(int32_t shotId) const {
    for (const auto& s : m_lisShotsBak)
        if (s.m_iShotID == shotId) return s.m_iShotLevl;
    // Zero tells the caller that the id is not in the history.
    return 0;
}

RiZoda1_IBump* RiZoda1_ShotContain::BumpAt(size_t index) {
    return index < m_listShots.size() ? m_listShots[index].get() : nullptr;
}
