/*
 * Turns game events into pooled visual effects under canvas nodes that the Init methods look up,
 * so Init has to run before anything is shown. A show call takes an idle object or generates one,
 * moves it to a busy list and sets it going; a later step hides it and returns it to the idle
 * list. Bolts advance from onUpdate, bubbles and lock marks from SpeakUt and LockUt, explosions
 * end on a timer, and flying props end in a tween callback that also credits the prop or changes
 * the gun.
 */
#include "Game_Logic/By/Game/Effects/By_EffectFamilies.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// Finds a node by path below the canvas and gives null when the canvas or the path is missing,
// which lets Init run without a scene.
engine::SceneObject* child(engine::SceneObject* canvas, const char* path) {
    engine::Transform* t = canvas ? canvas->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

// World position of the fish's body. A null fish or one without a body gives the zero vector, so a
// caller that cares has to test for the body first, as SpeakUt and LockUt do.
engine::Vector3 bodyPos(By_FishBase* fish) {
    return fish && fish->m_pFishBodyInfo ? fish->m_pFishBodyInfo->transform()->position() : engine::Vector3{};
}

// Looks the seat up by server index at the time of the call; null when there is no node or it is
// not a By_PlayerNode.
std::shared_ptr<By_PlayerNode> seatOf(int32_t serverSeat) {
    return std::dynamic_pointer_cast<By_PlayerNode>(
        By_FishMainLogic::sharedInst()->getPlayerNodeByServerIndex(serverSeat));
}

// Indexes by display position, not by server seat. The clamp keeps the index in 0..3, so a
// displayPos of -1 reads entry 0.
engine::Vector3 gunPosOf(const By_PlayerNode& node) {
    const auto guns = By_FishParam::g_vGunPos();
    return guns[static_cast<size_t>(std::clamp(node.displayPos, 0, 3))];
}

}  // namespace

// ---- lightning ----

void By_Lighting::LightingInfo::SetSrc_Dst(engine::Vector3 src, engine::Vector3 dst) {
    // Rearms a new or reused bolt. The tip starts at the source, so the line has no length until
    // the first Update.
    src_dst[0] = src;
    src_dst[1] = dst;
    const engine::Vector3 d = dst - src;
    distanceSrc_Dst = d.magnitude();
    // Two points that nearly coincide would divide by almost zero, so dir becomes the zero vector.
    // Update still ends such a bolt, because it then snaps the tip to the target once the
    // travelled length is no less than the distance.
    dir = distanceSrc_Dst < 0.00001f ? engine::Vector3{} : d / distanceSrc_Dst;
    pos = src;
    End = false;
    if (objEndPoint) objEndPoint->setActive(false);
    if (objLine) objLine->setActive(true);
    draw();
}

bool By_Lighting::LightingInfo::Update(float dt) {
    if (End) return false;
    // The speed scales with the length, so a bolt needs a summed dt of 0.1 whatever its distance.
    // With dt 1/60 a step covers a sixth of the way, about six steps in all.
    pos = pos + dir * (dt * distanceSrc_Dst * 10);
    bool reached = false;
    // The last step usually overshoots; the tip is set back onto the target before it is drawn.
    // End makes later calls return at once, so the impact sound and end point come once per bolt.
    if ((pos - src_dst[0]).magnitude() >= distanceSrc_Dst) {
        pos = src_dst[1];
        End = true;
        reached = true;
        SoundManager::getInst()->playEffect1(kImpactSound, {}, 1, false);
        if (objEndPoint) {
            objEndPoint->transform()->setPosition(src_dst[1]);
            objEndPoint->setActive(true);
        }
    }
    draw();
    return reached;
}

void By_Lighting::LightingInfo::draw() {
    if (!lineRender) return;
    // The line runs from the source to the moving tip, not to the target, which is what makes the
    // bolt grow.
    lineRender->setPositions({src_dst[0], pos});
}

void By_Lighting::LightingInfo::Hide() {
    if (objEndPoint) objEndPoint->setActive(false);
    if (objLine) objLine->setActive(false);
}

void By_Lighting::Init(By_EffectManager* effManager) {
    manager = effManager;
    lightingParent = child(effManager ? effManager->canvas() : nullptr, "LightingParent");
}

// The first point is the source and the rest are targets, so fewer than two points show nothing.
// Bolts fan out from the source instead of chaining: points A, B, C give A to B, then A to C.
void By_Lighting::ShowLighting(const std::vector<engine::Vector3>& vPos) {
    if (vPos.size() < 2) return;
    m_pStartPos = vPos[0];
    // New targets join those still waiting. As the start point was just replaced, the waiting ones
    // will also be drawn from the new source.
    m_listLightingPos.insert(m_listLightingPos.end(), vPos.begin() + 1, vPos.end());
    // Stopping the loop before starting it keeps a second call from layering the same sound.
    SoundManager::getInst()->stopEffect(kLoopSound);
    SoundManager::getInst()->playEffect1(kLoopSound, {}, 1, true);
    // Any pending target starts a bolt when none grows, a single one too.
    if (!currentLighting && !m_listLightingPos.empty()) AddLighting(m_pStartPos, m_listLightingPos.front());
    // The source object is generated once and then kept; ClearLighting just deactivates it, and
    // here it is moved and shown again.
    if (!lightingSrc && manager)
        lightingSrc = manager->GenObject(kSource, lightingParent ? lightingParent->transform() : nullptr);
    if (lightingSrc) {
        lightingSrc->transform()->setPosition(m_pStartPos);
        lightingSrc->setActive(true);
    }
}

// Reuses the oldest idle bolt with its scene objects, or builds one. Without a manager the bolt
// has no objects, which its methods tolerate by testing their refs.
std::unique_ptr<By_Lighting::LightingInfo> By_Lighting::GetFreeLighting() {
    if (!m_listFreeLighting.empty()) {
        auto l = std::move(m_listFreeLighting.front());
        m_listFreeLighting.erase(m_listFreeLighting.begin());
        return l;
    }
    auto l = std::make_unique<LightingInfo>();
    engine::Transform* parent = lightingParent ? lightingParent->transform() : nullptr;
    if (manager) {
        l->objLine = manager->GenObject(kBolt, parent);
        l->objEndPoint = manager->GenObject(kImpact, parent);
    }
    if (l->objLine) {
        engine::Transform* line = l->objLine->transform()->find("shandian_scale/shandian");
        l->lineRender = line ? line->sceneObject()->get<engine::LineRenderer>() : nullptr;
    }
    return l;
}

// Starts a bolt and removes the head of the waiting list, so with targets waiting the caller must
// pass that head as dst. Both points come by value because the erase at the end would invalidate a
// reference into the list.
void By_Lighting::AddLighting(engine::Vector3 src, engine::Vector3 dst) {
    std::unique_ptr<LightingInfo> l = GetFreeLighting();
    // The raw pointer stays good after the move below, since moving a unique_ptr does not move the
    // bolt it owns.
    currentLighting = l.get();
    l->SetSrc_Dst(src, dst);
    m_listBusyLighting.push_back(std::move(l));
    if (!m_listLightingPos.empty()) m_listLightingPos.erase(m_listLightingPos.begin());
}

// Grows one bolt at a time and starts the next in the same step in which the current one ends.
// Finished bolts stay visible until ClearLighting. After the last one currentLighting stays set
// with End true, so targets added later are picked up here and not in ShowLighting.
void By_Lighting::LightingUt() {
    if (!currentLighting) return;
    currentLighting->Update(engine::Time::deltaTime());
    if (currentLighting->End && !m_listLightingPos.empty()) AddLighting(m_pStartPos, m_listLightingPos.front());
}

void By_Lighting::onUpdate() {
    // Counts frames between steps. With a limit of 2 the counter goes 0, 1, 2 and the third call
    // does the work, so a bolt advances on one call in three, using the delta time of that frame
    // alone.
    if (m_iCurrentFrame >= iShowLightLineDFrame) {
        m_iCurrentFrame = 0;
        LightingUt();
    } else {
        ++m_iCurrentFrame;
    }
}

void By_Lighting::ClearLighting() {
    SoundManager::getInst()->stopEffect(kLoopSound);
    for (auto& l : m_listBusyLighting) {
        l->Hide();
        m_listFreeLighting.push_back(std::move(l));
    }
    m_listBusyLighting.clear();
    // The bolt it pointed to is idle now. Left set, it would keep ShowLighting from starting the
    // first bolt itself.
    currentLighting = nullptr;
    m_listLightingPos.clear();
    if (lightingSrc) lightingSrc->setActive(false);
}

// ---- explosions ----

void By_Bomb::Init(By_EffectManager* effManager) {
    manager = effManager;
    engine::SceneObject* canvas = effManager ? effManager->canvas() : nullptr;
    bombParent = child(canvas, "BombParent");
    // A canvas without this node gets one made on the canvas's own layer.
    if (!bombParent && canvas) {
        bombParent = engine::SceneObject::create("BombParent", canvas->transform());
        bombParent->setLayer(canvas->layer());
    }
}

// The object returned is in neither list; ShowExplosion has to enter it as busy, or it would not
// come back to the pool.
engine::SceneObject* By_Bomb::GetFreeBomb() {
    if (!m_listFreeBomb.empty()) {
        engine::SceneObject* b = m_listFreeBomb.front().get();
        m_listFreeBomb.erase(m_listFreeBomb.begin());
        return b;
    }
    return manager ? manager->GenObject(kExplosion, bombParent ? bombParent->transform() : nullptr) : nullptr;
}

void By_Bomb::ShowExplosion(engine::Vector3 vPos) {
    engine::SceneObject* b = GetFreeBomb();
    if (!b) return;
    b->transform()->setPosition(vPos);
    b->setActive(true);
    m_listBusyBomb.emplace_back(b);
    engine::Ref<engine::SceneObject> ref(b);
    // The timer can fire after ClearBomb has emptied the lists. The ref is tested first, and
    // FreeBomb ignores an object that is not busy.
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([this, ref](engine::Value) {
                                  if (ref) FreeBomb(ref.get());
                              }),
                              3);
}

void By_Bomb::FreeBomb(engine::SceneObject* bomb) {
    auto it = std::find_if(m_listBusyBomb.begin(), m_listBusyBomb.end(), [bomb](const auto& r) { return r.get() == bomb; });
    if (it == m_listBusyBomb.end()) return;
    m_listBusyBomb.erase(it);
    bomb->setActive(false);
    m_listFreeBomb.emplace_back(bomb);
}

// Destroys the idle and the running explosions, unlike the other families' clean-up, which hides
// objects for reuse.
void By_Bomb::ClearBomb() {
    for (auto* list : {&m_listFreeBomb, &m_listBusyBomb}) {
        for (auto& b : *list)
            if (b) engine::destroy(b.get());
        list->clear();
    }
}

// ---- speech bubbles ----

void By_Speaker::SpeakInfo::setContent(const std::string& text) {
    if (!label) return;
    // The text goes in first because the preferred sizes below depend on it.
    label->setText(text);
    if (!background) return;
    const engine::Vector3 s = label->sceneObject()->transform()->localScale();
    const engine::Vector2 box = label->rectTransform() ? label->rectTransform()->sizeDelta() : engine::Vector2{};
    // The background fits the scaled text plus 80 across and 40 down, capped at the label's own
    // box plus the same margin. At scale 1 with a box 300 wide, text of 200 gives 280 and text of
    // 500 gives 380.
    const float w = std::clamp(s.x * label->preferredWidth() + 80, 0.0f, s.x * box.x + 80);
    const float h = std::clamp(s.y * label->preferredHeight() + 40, 0.0f, s.y * box.y + 40);
    if (engine::RectTransform* rt = background->rectTransform()) rt->setSizeDelta({w, h});
}

void By_Speaker::Init(By_EffectManager* effManager) {
    manager = effManager;
    engine::SceneObject* canvas = effManager ? effManager->canvas() : nullptr;
    speakParent = child(canvas, "SpeakParent");
    speakClone = child(canvas, "SpeakParent/Clone/speak");
}

std::unique_ptr<By_Speaker::SpeakInfo> By_Speaker::GetFreeSpeakInfo() {
    if (!m_listSpeakFree.empty()) {
        auto s = std::move(m_listSpeakFree.front());
        m_listSpeakFree.erase(m_listSpeakFree.begin());
        return s;
    }
    auto s = std::make_unique<SpeakInfo>();
    if (speakClone) {
        // Bubbles are copies of a template in the scene, not assets from the manager. Without the
        // template the info has no object, and the show and update steps pass over it.
        s->objSpeak = engine::instantiate(*speakClone, speakParent ? speakParent->transform() : nullptr);
        engine::Transform* t = s->objSpeak->transform();
        t->setLocalPosition({});
        t->setLocalRotation(engine::Quaternion::identity());
        t->setLocalScale({1, 1, 1});
        engine::Transform* text = t->find("Text");
        s->label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        s->background = s->objSpeak->get<engine::Image>();
    }
    return s;
}

// A fish has at most one bubble here: speaking again replaces the text in place.
void By_Speaker::ShowSpeak(By_FishBase* speakFish, const std::string& szSpeak) {
    if (!speakFish) return;
    for (auto& s : m_listSpeakBusy)
        if (s->fish == speakFish) {
            s->setContent(szSpeak);
            return;
        }
    std::unique_ptr<SpeakInfo> s = GetFreeSpeakInfo();
    s->fish = speakFish;
    s->setContent(szSpeak);
    if (s->objSpeak) s->objSpeak->setActive(true);
    m_listSpeakBusy.push_back(std::move(s));
}

void By_Speaker::RemoveSpeak(By_FishBase* fish) {
    auto it = std::find_if(m_listSpeakBusy.begin(), m_listSpeakBusy.end(), [fish](const auto& s) { return s->fish == fish; });
    if (it == m_listSpeakBusy.end()) return;
    if ((*it)->objSpeak) (*it)->objSpeak->setActive(false);
    (*it)->fish = nullptr;
    // The info moves to the idle list before its emptied slot is erased; the other order would
    // destroy the bubble.
    m_listSpeakFree.push_back(std::move(*it));
    m_listSpeakBusy.erase(it);
}

void By_Speaker::SpeakUt() {
    // A bubble whose fish lost its body has nothing to follow: it goes.
    std::vector<By_FishBase*> gone;
    // Fish are gathered first because RemoveSpeak erases from the list being walked.
    for (auto& s : m_listSpeakBusy)
        if (!s->fish || !s->fish->m_pFishBodyInfo) gone.push_back(s->fish);
    for (By_FishBase* f : gone) RemoveSpeak(f);
    for (auto& s : m_listSpeakBusy) {
        if (!s->objSpeak || !manager) continue;
        engine::Transform* t = s->objSpeak->transform();
        // The world position is set first, then read back in local space to lift the bubble 40
        // units above the fish and flatten z to 0.
        t->setPosition(manager->fishPos2EffectPos(bodyPos(s->fish)));
        const engine::Vector3 p = t->localPosition();
        t->setLocalPosition({p.x, p.y + 40, 0});
    }
}

// ---- lock marks ----

void By_Locker::Init(By_EffectManager* effManager) {
    manager = effManager;
    lockParent = child(effManager ? effManager->canvas() : nullptr, "LockParent");
}

// A mark is identified by player and gun position together. Locking another fish moves the
// existing mark without replaying its entrance, and a null fish releases it.
void By_Locker::ShowLock(By_PlayerNode* playerNode, By_FishBase* lockedFish, int32_t gunPos) {
    for (auto& l : m_listBusyLocks) {
        if (l->player != playerNode || l->gunPos != gunPos) continue;
        l->fish = lockedFish;
        // FreeLock erases from the list this loop walks, so the return right after it is required.
        if (!lockedFish) FreeLock(l.get());
        return;
    }
    if (!lockedFish) return;
    std::unique_ptr<LockInfo> l;
    if (!m_listFreeLocks.empty()) {
        l = std::move(m_listFreeLocks.front());
        m_listFreeLocks.erase(m_listFreeLocks.begin());
    } else {
        l = std::make_unique<LockInfo>();
        if (manager) l->objLock = manager->GenObject(kMark, lockParent ? lockParent->transform() : nullptr);
    }
    l->gunPos = gunPos;
    l->fish = lockedFish;
    l->player = playerNode;
    if (l->objLock) {
        l->objLock->setActive(true);
        engine::Transform* t = l->objLock->transform();
        // The mark shrinks onto the fish from ten times its size to 1 over 0.3.
        t->setLocalScale({10, 10, 10});
        if (auto tw = engine::tween::scale(t, 1.0f, 0.3f)) tw->setEase(engine::Ease::Linear);
    }
    m_listBusyLocks.push_back(std::move(l));
    LogManager::getInst()->Log("add to busy lock contain");
}

void By_Locker::LockUt() {
    // A mark whose fish lost its body has nothing to follow: it goes.
    std::vector<LockInfo*> gone;
    for (auto& l : m_listBusyLocks)
        if (!l->fish || !l->fish->m_pFishBodyInfo) gone.push_back(l.get());
    for (LockInfo* l : gone) FreeLock(l);
    for (auto& l : m_listBusyLocks) {
        if (!l->objLock || !manager) continue;
        engine::Transform* t = l->objLock->transform();
        t->setPosition(manager->fishPos2EffectPos(bodyPos(l->fish)));
        const engine::Vector3 p = t->localPosition();
        t->setLocalPosition({p.x, p.y, 0});
        // The turn is a fixed 3 per call, not scaled by frame time, so the spin speed follows how
        // often LockUt is called.
        t->rotate({0, 0, 3});
    }
}

// Hides the mark and moves its ownership to the idle list. The pointer stays valid, as the info
// itself is not destroyed; one that is not busy is ignored.
void By_Locker::FreeLock(LockInfo* lockInfo) {
    auto it = std::find_if(m_listBusyLocks.begin(), m_listBusyLocks.end(), [lockInfo](const auto& l) { return l.get() == lockInfo; });
    if (it == m_listBusyLocks.end()) return;
    if ((*it)->objLock) (*it)->objLock->setActive(false);
    m_listFreeLocks.push_back(std::move(*it));
    m_listBusyLocks.erase(it);
}

void By_Locker::RemoveEffect(By_PlayerNode* pNode) {
    // Matches are collected before freeing because FreeLock changes the busy list. One player can
    // hold several marks, one per gun position.
    std::vector<LockInfo*> gone;
    for (auto& l : m_listBusyLocks)
        if (l->player == pNode) gone.push_back(l.get());
    for (LockInfo* l : gone) {
        l->fish = nullptr;
        FreeLock(l);
    }
}

// Releases the marks of all players on this fish, so LockUt no longer reads its pointer.
void By_Locker::NotifyFishOutBoard(By_FishBase* fish) {
    std::vector<LockInfo*> gone;
    for (auto& l : m_listBusyLocks)
        if (l->fish == fish) gone.push_back(l.get());
    for (LockInfo* l : gone) FreeLock(l);
}

// ---- prop and through-shot gun drops ----

void By_PropDrop::Init(By_EffectManager* effManager) {
    manager = effManager;
    dropParent = child(effManager ? effManager->canvas() : nullptr, "PropParent");
}

void By_PropDrop::AddDropProp(By_PlayerNode* pNode, By_FishBase* dropFish, const By_DeadFishExtraInfoDef& dropInfo) {
    if (!pNode) return;
    // A drop message has two prop slots, and a count of 0 marks a slot as empty.
    if (dropInfo.cPropNum1 != 0) AddFlyProp(pNode, bodyPos(dropFish), dropInfo.sPropID1, dropInfo.cPropNum1);
    if (dropInfo.cPropNum2 != 0) AddFlyProp(pNode, bodyPos(dropFish), dropInfo.sPropID2, dropInfo.cPropNum2);
}

void By_PropDrop::AddFlyProp(By_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId, int32_t propNum) {
    if (!pNode) return;
    const std::string id = std::to_string(propId);
    // The id serves as pool key and as the end of the asset name: 10300 gives prop_10300.
    fly(id, "by/game/item/prefab/prop_" + id, pNode, dropPos, propId, propNum);
}

void By_PropDrop::fly(const std::string& poolKey, const std::string& asset, By_PlayerNode* pNode,
                      engine::Vector3 dropPos, int32_t propId, int32_t propNum) {
    // The asset is used just when this pool is empty, so one key must go with one asset; otherwise
    // a reused object would show the wrong prop.
    auto& idle = m_dicFreeDrop[poolKey];
    std::unique_ptr<DropInfo> info;
    if (!idle.empty()) {
        info = std::move(idle.front());
        idle.erase(idle.begin());
    } else {
        info = std::make_unique<DropInfo>();
        if (manager) info->objInfo = manager->GenObject(asset, dropParent ? dropParent->transform() : nullptr);
    }
    // Keeps the server seat, not the node pointer, because the player may leave during the flight;
    // landing looks the seat up again.
    info->pos = pNode->cTableNumExtra;
    info->keyName = poolKey;
    info->propId = propId;
    info->propNum = propNum;
    DropInfo* raw = info.get();
    busy.push_back(std::move(info));
    engine::SceneObject* obj = raw->objInfo.get();
    // With no object to animate the drop lands at once, so the prop is still credited.
    if (!obj) {
        OnDropMoveComplete(raw);
        return;
    }
    engine::Transform* t = obj->transform();
    t->setPosition(manager->fishPos2EffectPos(dropPos));
    const engine::Vector3 lp = t->localPosition();
    t->setLocalPosition({lp.x, lp.y, 0});
    obj->setActive(true);
    auto seq = engine::Tweens::sequence();
    // Rises 100, bounces back to the starting height, rests, then flies to the gun position read
    // now. From y 50 it goes to 150 and back to 50; the four parts last 2.05 together.
    seq->append(engine::tween::localMoveY(t, lp.y + 100, kRise));
    auto fall = engine::tween::localMoveY(t, lp.y, kFall);
    if (fall) fall->setEase(engine::Ease::OutBounce);
    seq->append(fall);
    seq->appendInterval(kWait);
    auto to = engine::tween::move(t, gunPosOf(*pNode), kFly);
    if (to) to->setEase(engine::Ease::InBack);
    seq->append(to);
    // The call is virtual, so a through-shot gun drop lands in its own override.
    seq->appendCallback([this, raw] { OnDropMoveComplete(raw); });
    raw->tween = seq;
}

// Returns a landed drop to the pool of its key. An info that is not in the busy list is left
// alone, so a second release does nothing.
void By_PropDrop::release(DropInfo* info, const std::string& poolKey) {
    auto it = std::find_if(busy.begin(), busy.end(), [info](const auto& d) { return d.get() == info; });
    if (it == busy.end()) return;
    if (info->objInfo) info->objInfo->setActive(false);
    info->tween = nullptr;
    m_dicFreeDrop[poolKey].push_back(std::move(*it));
    busy.erase(it);
}

void By_PropDrop::OnDropMoveComplete(DropInfo* info) {
    // Copied out before the release, since a pooled info can be taken and refilled by the next
    // drop.
    const int32_t seat = info->pos, propId = info->propId, propNum = info->propNum;
    release(info, info->keyName);
    std::shared_ptr<By_PlayerNode> node = seatOf(seat);
    if (!node) return;
    By_SoundPlayer::PlaySound("gold/sounds@goldbonusstar", false);
    // The sound plays for whichever seat receives the prop, but the count changes for the player's
    // own seat alone. It is raised before the UI is told to refresh.
    if (!node->IsSelf()) return;
    By_UserInfo::AddProp(propId, propNum);
    By_GameUI::Call("UtPropNum", {propId});
    if (propId == 10300 && !By_GuideUI::isShowedSummon())
        if (By_GuideUI* guide = By_GuideUI::Instance()) guide->CallFunc("showSummon", std::nullopt);
}

void By_ThroughGunDrop::AddDropThroughGun(By_PlayerNode* pNode, By_FishBase* dropFish, const std::string& keyName) {
    if (!pNode) return;
    // Prop id and count are 0 because the landing override reads neither.
    fly(keyName, "by/game/item/prefab/prop_crossgun", pNode, bodyPos(dropFish), 0, 0);
}

// Credits no prop: it plays the sound and has the gun container change the gun body at that server
// seat, if the game and its container exist.
void By_ThroughGunDrop::OnDropMoveComplete(DropInfo* info) {
    const int32_t seat = info->pos;
    release(info, info->keyName);
    By_SoundPlayer::PlaySound("gold/sounds@goldbonusstar", false);
    if (By_GameContain* game = By_GameContain::Instance())
        if (game->m_gunContain) game->m_gunContain->ChangeThroughGunBody(seat);
}
