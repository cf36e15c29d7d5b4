/*
 * Runs the shots in flight and draws two effects that borrow pooled scene objects. Update takes
 * the queued records first, then steps the shots, so a new shot runs in the frame that makes it. A
 * shot that reaches DESTROY status moves from m_listShots to the idle list of its type, while
 * m_ownShots goes on owning it. Explosion either bursts a shot in flight or leaves a mark that
 * stops a shot whose record has not been read yet. The borrowed effect objects are recognised by
 * the names Borrow gives them when they are handed back.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Weapons/By_FreezeShotBase.h"
#include "Game_Logic/By/Weapons/By_ShotWithTrail.h"
#include "Game_Logic/By/Weapons/By_SpeShotBase.h"
#include "Game_Logic/By/Weapons/By_SuperShotBase.h"
#include "Game_Logic/By/Weapons/By_ThroughShotBase.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using engine::Vector3;

By_ShotContain::By_ShotContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* go = engine::SceneObject::create("shotContain");
    if (contain && contain->sceneObject()) go->transform()->setParent(contain->sceneObject()->transform(), false);
    m_shotContain = engine::Ref<engine::SceneObject>(go);
}

By_ShotContain::~By_ShotContain() {
    // Clears the pointer only if it still points here; otherwise another container has run Init
    // since and must stay registered.
    if (m_instance == this) m_instance = nullptr;
}

std::unique_ptr<By_ShotBase> By_ShotContain::MakeShotKind(By_ShotContain* c, By_ShotClassType type) {
    using T = By_ShotClassType;
    switch (type) {
    case T::SHOT_ICE:
    case T::SHOT_ELECTRIC:
    case T::SHOT_VAMPIRE: return std::make_unique<By_SpeShotBase>(c);
    case T::SHOT_FREEZE: return std::make_unique<By_FreezeShotBase>(c);
    case T::SHOT_SUPER: return std::make_unique<By_SuperShotBase>(c);
    case T::SHOT_THROUGH: return std::make_unique<By_ThroughShotBase>(c);
    // Any type not listed above gets a trail shot, so this table never gives null. The null check
    // in AddShot is there for s_makeShot.
    default: return std::make_unique<By_ShotWithTrail>(c);
    }
}

void By_ShotContain::Init() {
    m_instance = this;
    engine::SceneObject* eff = engine::SceneObject::create("effcontain", m_shotContain ? m_shotContain->transform() : nullptr);
    // The active flag of this object also tells UpdateShots whether kill markers are on show, so
    // it has to start off.
    eff->setActive(false);
    m_effContainObj = engine::Ref<engine::SceneObject>(eff);
}

void By_ShotContain::Release() {
    if (m_instance == this) m_instance = nullptr;
}

By_IBump* By_ShotContain::BumpAt(size_t i) { return i < m_listShots.size() ? m_listShots[i] : nullptr; }

void By_ShotContain::AgeEarlyBurstMarks() {
    for (auto it = m_dicShoutNotGeneralShot.begin(); it != m_dicShoutNotGeneralShot.end();) {
        if (--it->second <= 0) it = m_dicShoutNotGeneralShot.erase(it);
        else ++it;
    }
}

// An exception ends this frame's step early but does not reach the caller; the next call starts
// again from the records still queued.
void By_ShotContain::Update() {
    try {
        UpdateShots();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("By_ShotContain.Update: exception=") + e.what());
    }
}

void By_ShotContain::UpdateShots() {
    if (gameContainer) {
        while (auto record = gameContainer->GetShotGeneral()) {
            auto mark = m_dicShoutNotGeneralShot.find(ShotKey(record->iShotID, record->iPos));
            // A mark is used up by the one shot it stops, so a later shot with the same id and
            // seat is made as usual.
            if (mark != m_dicShoutNotGeneralShot.end()) m_dicShoutNotGeneralShot.erase(mark);
            else AddShot(*record);
            gameContainer->ReturnShotGeneral(std::move(record));
        }
    }
    // Ageing comes after the records are read. A mark set to 20 between updates is still 1 when
    // the 20th update reads its records, so it can stop a shot there, and is erased right after.
    AgeEarlyBurstMarks();
    By_TableItem* table = gameContainer ? gameContainer->tableItem : nullptr;
    // The seat counts are rebuilt from zero in the same loop that steps the shots, so a shot that
    // ends in this step is already left out.
    if (table) table->m_playerShotNumArr.fill(0);
    for (size_t i = 0; i < m_listShots.size();) {
        By_ShotBase* shot = m_listShots[i];
        shot->UtShot();
        if (shot->GetShotStatus() != By_ShotStatus::DESTROY) {
            // A seat outside 0 to kSeats - 1 has no slot in the array; such a shot still runs but
            // is not counted.
            if (table && shot->m_iPos >= 0 && shot->m_iPos < By_TableItem::kSeats) ++table->m_playerShotNumArr[size_t(shot->m_iPos)];
            ++i;
            continue;
        }
        m_dicIdleShots[shot->m_iShotType].push_back(shot);
        m_listShots.erase(m_listShots.begin() + std::ptrdiff_t(i));
    }
    // The counter moves only while the markers are shown. It starts at 0, so the 28th update
    // brings it to 28, which still passes, and the 29th clears them.
    if (m_effContainObj && m_effContainObj->activeSelf() && ++m_iRelateEffShowTime > kRelateEffFrames) ClearRelateEff();
}

// Takes nothing out of the list: a shot that ends during a fast tick stays in it until the next
// UpdateShots.
void By_ShotContain::FastUt() {
    for (size_t i = 0; i < m_listShots.size(); ++i) m_listShots[i]->FastUtShot();
}

void By_ShotContain::AddShot(const By_ShotGeneralInfo& info) {
    By_ShotBase* shot = nullptr;
    auto& idle = m_dicIdleShots[info.shotType];
    if (!idle.empty()) {
        shot = idle.front();
        idle.erase(idle.begin());
    } else {
        // A maker set in s_makeShot replaces the kind table entirely, and its null means that no
        // shot is added and no level is noted.
        auto made = s_makeShot ? s_makeShot(this, info.shotType) : MakeShotKind(this, info.shotType);
        if (!made) return;
        shot = made.get();
        m_ownShots.push_back(std::move(made));
    }
    shot->SetShotInfo(info, m_shotContain.get());
    m_listShots.push_back(shot);
    AddShotInfoBak({info.iShotID, info.iShotLevel});
}

// Bursts the first shot that matches both id and seat. With no match it sets a mark, and a
// repeated report puts that mark back to the full 20 frames.
void By_ShotContain::Explosion(int32_t iShotID, int32_t iPos) {
    for (By_ShotBase* shot : m_listShots)
        if (shot->m_iShotID == iShotID && shot->m_iPos == iPos) {
            shot->Explosion(nullptr);
            return;
        }
    m_dicShoutNotGeneralShot[ShotKey(iShotID, iPos)] = kEarlyBurstFrames;
}

// Shots are only told to destroy themselves here. They leave m_listShots in UpdateShots, so the
// list is not edited while it is being walked.
void By_ShotContain::RemoveShot(int32_t iPos) {
    for (By_ShotBase* shot : m_listShots)
        if (shot->m_iPos == iPos && shot->GetShotStatus() != By_ShotStatus::DESTROY) shot->Destroy();
}

void By_ShotContain::RemoveShot2(int32_t iPos, int32_t iShotID) {
    for (By_ShotBase* shot : m_listShots)
        if (shot->m_iPos == iPos && shot->m_iShotID == iShotID && shot->GetShotStatus() != By_ShotStatus::DESTROY)
            shot->Destroy();
}

void By_ShotContain::ClearSelfShot() {
    const auto self = By_TableItem::SelfNode();
    if (!self) return;
    for (By_ShotBase* shot : m_listShots)
        if (shot->m_iPos == self->cTableNumExtra) shot->Explosion(nullptr);
}

By_ShotBase* By_ShotContain::GetShot(int32_t iShotID) const {
    for (By_ShotBase* shot : m_listShots)
        if (shot->m_iShotID == iShotID) return shot;
    return nullptr;
}

// Counts from the list at the moment of the call, whereas m_playerShotNumArr holds the result of
// the last update.
int32_t By_ShotContain::GetPlayerShotNum(int32_t iPos) const {
    return int32_t(std::count_if(m_listShots.begin(), m_listShots.end(), [iPos](By_ShotBase* s) {
        return s->m_iPos == iPos && s->GetShotStatus() != By_ShotStatus::DESTROY;
    }));
}

void By_ShotContain::AddShotInfoBak(const ShotInfo& info) {
    // Dropping the oldest entry first keeps the list at 21 or fewer. Levels outlive their shots
    // this way, until 21 newer shots have been added.
    if (m_lisShotsBak.size() >= kShotsBak) m_lisShotsBak.erase(m_lisShotsBak.begin());
    m_lisShotsBak.push_back(info);
}

// An id that is not in the backup list gives level 0.
int32_t By_ShotContain::GetShotLevlByID(int32_t iShotID) const {
    for (const ShotInfo& s : m_lisShotsBak)
        if (s.m_iShotID == iShotID) return s.m_iShotLevl;
    return 0;
}

// Orders the more valuable fish first: gold 50 against 20 gives -1. A missing fish counts as 0.
// Comparing instead of subtracting keeps large 64-bit values from being cut down to the 32-bit
// result.
int32_t By_ShotContain::CompareFishDeadInfo(const By_FishDeadInfo& a, const By_FishDeadInfo& b) {
    const int64_t va = a.fish ? By_FishProfiles::GetFishGoldNum(a.fish->m_iFishType) : 0;
    const int64_t vb = b.fish ? By_FishProfiles::GetFishGoldNum(b.fish->m_iFishType) : 0;
    return va > vb ? -1 : (va < vb ? 1 : 0);
}

engine::SceneObject* By_ShotContain::Borrow(const char* key, engine::SceneObject* parent, const char* name) {
    engine::SceneObject* go = gameContainer ? gameContainer->GetGameObject(key) : nullptr;
    if (!go) return nullptr;
    go->transform()->setParent(parent ? parent->transform() : nullptr, true);
    go->setActive(true);
    // ClearRelateEff and ClearElectric pick the pool key from this name, so a name changed here
    // must be changed there too. The caller has to list the object, or it is never handed back.
    go->setName(name);
    return go;
}

void By_ShotContain::OnRelateFishDead() {
    By_TableItem* table = gameContainer ? gameContainer->tableItem : nullptr;
    if (!table) return;
    // Markers of an earlier kill go back first, so the new set does not mix with them.
    if (!m_lisRelateEff.empty()) ClearRelateEff();
    std::vector<Vector3> points;
    const std::vector<By_FishBase*>* fishs = gameContainer->GetFishs();
    for (const By_FishDeadInfo& dead : table->m_lisLastDeadFishInfo) {
        if (!fishs) break;
        // dead.fish is only compared as a pointer. Its position is read through the fish list, so
        // a fish that has already left that list is skipped and not touched.
        for (By_FishBase* f : *fishs)
            if (f == dead.fish && f->m_pRealyAutoFirePos) points.push_back(f->m_pRealyAutoFirePos->transform()->position());
    }
    for (const Vector3& p : points)
        if (engine::SceneObject* go = Borrow(kRelatePoint, m_effContainObj.get(), "eff_point")) {
            go->transform()->setPosition(p);
            m_lisRelateEff.emplace_back(go);
        }
    // Joins neighbouring points, so 4 points give 3 lines. Writing i + 1 < size() also copes with
    // no points, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        engine::SceneObject* go = Borrow(kRelateLine, m_effContainObj.get(), "eff_line");
        if (!go) continue;
        go->transform()->setPosition(points[i]);
        if (engine::Transform* child = go->transform()->find("relate_line"))
            if (auto* line = child->sceneObject()->get<engine::LineRenderer>()) line->setPosition(1, points[i + 1] - points[i]);
        m_lisRelateEff.emplace_back(go);
    }
    m_iRelateEffShowTime = 0;
    if (m_effContainObj) m_effContainObj->setActive(true);
}

void By_ShotContain::ClearRelateEff() {
    for (auto& ref : m_lisRelateEff) {
        engine::SceneObject* go = ref.get();
        if (!go) continue;
        // Each object must return under the key it was borrowed with. Without a game container
        // there is no pool to take it, so it is destroyed.
        if (go->name() == "eff_point" && gameContainer) gameContainer->ReturnGameObject(kRelatePoint, go, true);
        else if (go->name() == "eff_line" && gameContainer) gameContainer->ReturnGameObject(kRelateLine, go, true);
        else engine::destroy(go);
    }
    m_lisRelateEff.clear();
    if (m_effContainObj) m_effContainObj->setActive(false);
}

// The borrowed objects go into the caller's list. ClearElectric finds them only if that list is
// the one stored in m_dicElectric under the fish's main id.
void By_ShotContain::AddElectric(Vector3 numbPos, Vector3 fishPos, std::vector<engine::Ref<engine::SceneObject>>& list) {
    Vector3 target = fishPos;
    // Goes through screen space so that the end point, seen by the gun camera, falls where the
    // main camera shows the fish. If either camera is absent, the fish position is used unchanged.
    if (engine::Camera* main = engine::Camera::main(); main && gameContainer && gameContainer->m_gunCamera)
        target = gameContainer->m_gunCamera->screenToWorldPoint(main->worldToScreenPoint(fishPos));
    engine::SceneObject* link = Borrow(kElectricLink, m_shotContain.get(), "shandianlian");
    if (!link) return;
    list.emplace_back(link);
    link->transform()->setLocalPosition(numbPos);
    const float dx = target.x - numbPos.x, dz = target.z - numbPos.z;
    const double len = std::sqrt(double(dx) * dx + double(dz) * dz);
    double heading = 0;
    // The angle is measured from +z and height is ignored. acos gives only 0 to 180, so the next
    // line takes the sign from x: dx = -3, dz = 0 gives 90, then -90. The length check avoids
    // dividing by zero, and the clamp keeps rounding from pushing acos out of its range.
    if (len >= 1e-15) heading = std::acos(std::clamp(double(dz) / len, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
    if (target.x < numbPos.x) heading = -heading;
    link->transform()->rotate(Vector3{-90.0f, float(heading), 0.0f});
    Vector3 scale = link->transform()->localScale();
    // Length is shown by stretching y. A distance of 4 gives scale 0.8 and the thin 0.6 line; 10
    // gives scale 2 and the 1.2 line.
    scale.y = 0.2f * float(len);
    link->transform()->setLocalScale(scale);
    engine::Transform* bolt = link->transform()->find("shandian_scale/shandian");
    if (bolt)
        if (auto* line = bolt->sceneObject()->get<engine::LineRenderer>()) line->startWidth = line->endWidth = scale.y <= 1 ? 0.6f : 1.2f;
    if (engine::Transform* holder = link->transform()->find("net_wei_gd"))
        if (engine::SceneObject* tail = Borrow(kElectricTail, holder->sceneObject(), "net_wei")) {
            tail->transform()->setLocalPosition({});
            // The tail has its own pool key, so it is listed apart from the link it hangs on.
            list.emplace_back(tail);
        }
    if (bolt)
        if (auto* anim = bolt->sceneObject()->get<engine::ClipPlayer>()) anim->play();
}

void By_ShotContain::ClearElectric(int32_t iMainID) {
    auto it = m_dicElectric.find(iMainID);
    if (it == m_dicElectric.end()) return;
    for (auto& ref : it->second) {
        engine::SceneObject* go = ref.get();
        if (!go) continue;
        const std::string& n = go->name();
        const char* key = n == "net_tou" ? kElectricHead : n == "shandianlian" ? kElectricLink : n == "net_wei" ? kElectricTail : nullptr;
        if (key && gameContainer) gameContainer->ReturnGameObject(key, go, true);
        else engine::destroy(go);
    }
    m_dicElectric.erase(it);
}
