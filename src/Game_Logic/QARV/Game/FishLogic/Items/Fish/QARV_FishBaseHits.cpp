// The fish base's aim and collision points, the touch test and friend fish,
// and what acts on a fish: hits, special statuses, kills, the black hole,
// speech and perform data.
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/Config/QARV_ConstData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "Game_Logic/QARV/Global/Util/QARV_ScreenProjection.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

using FS = FishStatus;

LogManager& logs() { return *LogManager::getInst(); }
// Null when the container has no animation manager, so callers test it before use.
QARV_FishAnimManage* animManage() { return QARV_FishContain::m_animManage.get(); }

// Takes the camera of the fish world first and the container's only as a fallback. Both can be
// absent.
engine::Camera* fishCamera() {
    if (engine::Camera* c = QARV_FishWorld::FishCamera()) return c;
    QARV_GameContain* g = QARV_GameContain::Instance();
    return g ? g->m_fishCamera.get() : nullptr;
}
// Collision outlines and the black hole's flat positions use this camera, while friend distances
// and on-screen tests use fishCamera(). Pixels from the two should not be mixed.
engine::Camera* uiMainCamera() { return QARV_GlobalData::values.uiMainCamera.get(); }

// Float to int that clamps instead of overflowing, because casting an out-of-range float is
// undefined. -2.7 gives -2 and 3e9 gives the largest int32_t.
int32_t truncInt(float v) {
    // The test is written as a negation so that NaN enters the branch too. NaN is not above 0, so
    // it becomes the smallest value.
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return v > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Drops the depth, so the caller can't tell whether the point was behind the camera.
// BuildMouseHitPolygonCache projects for itself for that reason.
QARV_CollisionPoint screenPoint(engine::Camera* cam, engine::Vector3 world) {
    const engine::Vector3 s = QARV_ScreenProjection::Project(*cam, world);
    return {truncInt(s.x), truncInt(s.y)};
}

// World positions of sibling nodes: their parent's matrix is worked out once.
class WorldPositions {
public:
    // Remembers only the last parent, so it saves work when siblings come one after another. Use a
    // new object for each pass, because the kept matrix goes stale as soon as the parent moves.
    engine::Vector3 of(engine::Transform* t) {
        engine::Transform* p = t->parent();
        // A root node has no parent frame, so its local position is already its world position.
        if (!p) return t->localPosition();
        if (p != parent_) {
            parent_ = p;
            matrix_ = p->localToWorldMatrix();
        }
        return matrix_.multiplyPoint3x4(t->localPosition());
    }

private:
    engine::Transform* parent_ = nullptr;
    engine::Matrix4x4 matrix_;
};

// BLACK_HOLE does not count as dying here. Callers that must also leave out captured fish test for
// it themselves.
bool dyingOrGone(FS s) {
    return s == FS::DEAD_FISH_STATUS || s == FS::FISH_OUT_BOARD_STATUS || s == FS::FISH_DESTROY_STATUS;
}

}  // namespace

// ---------------------------------------------------------------- aim points

void QARV_FishBase::InitAutoFirePos() { m_pAutoFirePos.clear(); }
void QARV_FishBase::InitRealyAutoFirePos() { m_pRealyAutoFirePos.clear(); }

// Rebuilds the fire points and their aim nodes from the body. After it, slot 0 exists whenever
// there is a body, and slot 1 only when a "firehead" node is found.
void QARV_FishBase::InitAutoFire() {
    InitAutoFirePos();
    InitRealyAutoFirePos();
    engine::Transform* body = BodyNode();
    if (!body) return;
    // The lookup goes from the body's own node to the prefab info and then to a bone search. Only
    // when all three fail is a node made, at the body's local origin.
    engine::Transform* main = body->find("autofire");
    if (!main && mPrefabInfo && mPrefabInfo->autoFire) main = mPrefabInfo->autoFire->transform();
    if (!main) main = QARV_TransforUtil::GetBone("autofire", body, true);
    if (!main) {
        engine::SceneObject* made = engine::SceneObject::create("autofire", body);
        made->transform()->setLocalPosition({});
        QARV_TransforUtil::AddMap("autofire", body, made->transform());
        main = made->transform();
    }
    m_pAutoFirePos.emplace_back(main->sceneObject());
    // A fish without a head keeps a list of one entry. Other methods read the list size to learn
    // whether there is a head target.
    if (engine::Transform* head = FindNode("firehead"))
        m_pAutoFirePos.emplace_back(head->sceneObject());
    else
        QARV_TransforUtil::AddMap("firehead", body, nullptr);

    for (size_t i = 0; i < m_pAutoFirePos.size() && i < autoFileStr.size(); ++i) {
        engine::SceneObject* point = m_pAutoFirePos[i].get();
        if (!point) continue;
        engine::Transform* aim = FindNode(autoFileStr[i]);
        if (!aim) {
            aim = engine::SceneObject::create(autoFileStr[i])->transform();
            QARV_TransforUtil::AddMap(autoFileStr[i], body, aim);
        }
        // The aim node becomes a sibling of the fire point first, so both local positions share
        // one frame and the offset on the next line can simply be added.
        aim->setParent(point->transform()->parent(), false);
        aim->setLocalPosition(point->transform()->localPosition() + QARV_ConstData::Z_02);
        // This must come after the placing, since the offset was worked out in the frame of the
        // fire point's parent.
        if (SetAutoPosAsParent()) aim->setParent(point->transform(), true);
        m_pRealyAutoFirePos.emplace_back(aim->sceneObject());
    }
}

engine::SceneObject* QARV_FishBase::GetAutoFirePos(int32_t index) {
    if (m_pAutoFirePos.empty()) return nullptr;
    // An index outside the list falls back to the body point, so asking for the head of a headless
    // fish still gives a target. GetRealyAutoFirePos returns null instead.
    if (index < 0 || index >= static_cast<int32_t>(m_pAutoFirePos.size())) index = 0;
    return m_pAutoFirePos[static_cast<size_t>(index)].get();
}

namespace {
// Replaces an existing slot only. On a null object or a bad index it logs, returns false and
// leaves the list as it was, so InitAutoFire must have filled the slot before.
bool replacePoint(std::vector<engine::Ref<engine::SceneObject>>& list, engine::SceneObject* obj, int32_t index,
                  const char* nullText, const char* indexText) {
    if (!obj) {
        LogManager::getInst()->LogError(std::string(nullText) + std::to_string(index));
        return false;
    }
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        LogManager::getInst()->LogError(std::string(indexText) + std::to_string(index) + "，数量：" +
                                        std::to_string(list.size()));
        return false;
    }
    list[static_cast<size_t>(index)] = obj;
    return true;
}
}  // namespace

bool QARV_FishBase::SetAutoFirePos(engine::SceneObject* obj, int32_t index) {
    return replacePoint(m_pAutoFirePos, obj, index, "炮台打鱼位置对象为空！索引：", "炮台打鱼位置索引错误！索引：");
}

bool QARV_FishBase::SetRealyAutoFirePos(engine::SceneObject* obj, int32_t index) {
    return replacePoint(m_pRealyAutoFirePos, obj, index, "炮台打鱼预判位置对象为空！索引：",
                        "炮台打鱼预判位置索引错误！索引：");
}

// Falls back from the first fire point to the body and then to the world origin.
engine::Vector3 QARV_FishBase::GetDefaultAutoFirePosition() {
    if (engine::SceneObject* p = GetAutoFirePos(0)) return p->transform()->position();
    if (engine::Transform* body = BodyNode()) return body->position();
    return {};
}

engine::Vector3 QARV_FishBase::GetAutoFirePosition() {
    try {
        // The prefab's own node takes precedence, and the list of fire points is used only when
        // there is none.
        if (mPrefabInfo && mPrefabInfo->autoFire) return mPrefabInfo->autoFire->transform()->position();
        return GetDefaultAutoFirePosition();
    } catch (const std::exception& e) {
        logs().LogError(std::string("GetAutoFirePosition error: ") + e.what() + " StackTrace: ");
        return {};
    }
}

// No fallback here: a slot that doesn't exist gives null and the caller decides.
engine::SceneObject* QARV_FishBase::GetRealyAutoFirePos(int32_t pos) {
    if (pos < 0 || pos >= static_cast<int32_t>(m_pRealyAutoFirePos.size())) return nullptr;
    return m_pRealyAutoFirePos[static_cast<size_t>(pos)].get();
}

// Any target other than 0 or 1 is read as the body. If the aim node is missing the result is the
// world origin, so a zero vector can mean that nothing was found.
engine::Vector3 QARV_FishBase::GetFish3DPosition(int32_t iLockTarget) {
    if (iLockTarget != 0 && iLockTarget != 1) iLockTarget = 0;
    engine::SceneObject* p = GetRealyAutoFirePos(iLockTarget);
    return p ? p->transform()->position() : engine::Vector3{};
}

// Predicts where the aim point will be after num updates by moving a copy of the track cursor
// forward. The fish itself is not moved.
engine::Vector3 QARV_FishBase::GetLaterPosition(int32_t num) {
    if (QARV_FishWorld::GetPause(m_iMainID, m_iSubID)) return GetFish3DPosition(0);
    float f = m_fNormalUtCountNum + GetSpeed() * static_cast<float>(num);
    // With a length of 100, a cursor of 95, a speed of 0.5 and num 20, f is 105 and wraps to 5 on
    // a cycling track. One length is taken off at most, so a prediction more than a lap ahead ends
    // in the fallback below.
    if (m_bCycle && f >= static_cast<float>(m_iExistFrames)) f -= static_cast<float>(m_iExistFrames);
    if (f >= 0 && f < static_cast<float>(m_iExistFrames)) {
        float x = 0, y = 0, z = 0, heading = 0;
        // The track is read at a whole index, so the fraction of the cursor is lost in the
        // prediction.
        GetIndexTrackPoint(static_cast<float>(truncInt(f)), x, y, z, heading);
        engine::Vector3 offset;
        engine::Transform* body = BodyNode();
        // The aim node's local offset is turned by the heading at the predicted point and by the
        // body's present z angle, because the body has not reached that pose yet.
        if (engine::SceneObject* aim = GetRealyAutoFirePos(0))
            offset = engine::Quaternion::euler({0, heading, body ? body->eulerAngles().z : 0}) *
                     aim->transform()->localPosition();
        // Track points are taken relative to the body's parent, so its world position is added
        // last. A body without a parent adds nothing.
        engine::Vector3 parent;
        if (body && body->parent()) parent = body->parent()->position();
        return engine::Vector3{x, y, z} + offset + parent;
    }
    logs().LogError("魚飛走了");
    return GetFish3DPosition(0);
}

engine::Transform* QARV_FishBase::GetAutoFireTrans() {
    if (m_pAutoFirePos.empty() || !m_pAutoFirePos[0]) return nullptr;
    // With a single point there is nothing to choose, so the screen test is skipped.
    if (m_pAutoFirePos.size() == 1) return m_pAutoFirePos[0]->transform();
    if (engine::Camera* cam = fishCamera()) {
        // The first point on screen wins, which prefers the body to the head. If none is visible,
        // or there is no camera, the body point is returned.
        for (auto& p : m_pAutoFirePos)
            if (p && QARV_Tools::IsThePointInsideTheScreen(p->transform(), cam)) return p->transform();
    }
    return m_pAutoFirePos[0]->transform();
}

// Makes the same choice as GetAutoFireTrans but gives the slot. -1 means that there are no points
// at all, while a null first slot still gives 0.
int32_t QARV_FishBase::GetAutoFireIndex() {
    if (m_pAutoFirePos.empty()) return -1;
    if (!m_pAutoFirePos[0] || m_pAutoFirePos.size() == 1) return 0;
    if (engine::Camera* cam = fishCamera()) {
        for (size_t i = 0; i < m_pAutoFirePos.size(); ++i)
            if (m_pAutoFirePos[i] &&
                QARV_Tools::IsThePointInsideTheScreen(m_pAutoFirePos[i]->transform(), cam))
                return static_cast<int32_t>(i);
    }
    return 0;
}

// Needs both the head outline nodes and the head fire point, since one without the other can't be
// both aimed at and hit.
bool QARV_FishBase::IfHasHeadTarget() {
    return !m_lisHeadCollsion3dPoint.empty() && m_pAutoFirePos.size() > 1 && m_pAutoFirePos[1];
}

void QARV_FishBase::ClearAutoFirePos() {
    m_pAutoFirePos.clear();
    m_pRealyAutoFirePos.clear();
}

// ---------------------------------------------------------------- collision points

void QARV_FishBase::ClearAllCollisionPoints() {
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    m_lisHeadCollisionPoint.clear();
    m_lisHeadCollsion3dPoint.clear();
    m_mouseHitPolygonCache.clear();
    // The kept box is derived from the body outline, so it has to be emptied with it. Otherwise a
    // box test could still match a fish that has no outline.
    KeepCollisionBox(QARV_CollisionBox{});
}

void QARV_FishBase::InitCollsion3dPoint() {
    ClearAllCollisionPoints();
    // Points supplied by the prefab info replace the search by name, and both node lists stay
    // empty.
    if (mPrefabInfo && mPrefabInfo->GetCollistionCount() > 0) return;
    engine::Transform* body = BodyNode();
    if (!body) return;
    // Collects nodes in name order and stops at the first gap: if the fifth name is missing the
    // list holds four nodes, even when the sixth exists.
    auto collect = [body](const std::array<std::string, 10>& names, std::vector<engine::Ref<engine::Transform>>& out) {
        for (const std::string& n : names) {
            engine::Transform* t = body->find(n);
            // Some bodies keep these nodes one level down, so each name is tried directly and then
            // under "root".
            if (!t) t = body->find("root/" + n);
            if (!t) break;
            out.emplace_back(t);
        }
    };
    collect(collsionStrs, m_lisCollsion3dPoint);
    collect(hCollsionStrs, m_lisHeadCollsion3dPoint);
}

// Projects the body points and the head points to pixels and then renews the kept box. Existing
// entries are overwritten to reuse their storage.
void QARV_FishBase::ComputeCollisionPoint() {
    engine::Camera* cam = uiMainCamera();
    // Without a camera the outlines and the box keep their last values.
    if (!cam) return;
    WorldPositions world;
    if (mPrefabInfo) {
        // Read before the loop, because the first push already makes the list non-empty.
        const bool fresh = m_lisCollisionPoint.empty();
        const auto& list = mPrefabInfo->GetCollistionList();
        for (size_t i = 0; i < list.size(); ++i) {
            engine::SceneObject* o = list[i].get();
            if (!o) continue;
            const QARV_CollisionPoint p = screenPoint(cam, world.of(o->transform()));
            if (fresh || i >= m_lisCollisionPoint.size())
                m_lisCollisionPoint.push_back(p);
            else
                m_lisCollisionPoint[i] = p;
        }
    }
    const bool freshHead = m_lisHeadCollisionPoint.empty();
    for (size_t i = 0; i < m_lisHeadCollsion3dPoint.size(); ++i) {
        engine::Transform* t = m_lisHeadCollsion3dPoint[i].get();
        if (!t) continue;
        const QARV_CollisionPoint p = screenPoint(cam, world.of(t));
        if (freshHead || i >= m_lisHeadCollisionPoint.size())
            m_lisHeadCollisionPoint.push_back(p);
        else
            m_lisHeadCollisionPoint[i] = p;
    }
    // Must follow the body loop, since the box is built from the finished outline. Head points are
    // not part of it.
    KeepCollisionBox(QARV_CollisionBox::Of(m_lisCollisionPoint));
}

// Returns a copy in pixels with z at 0, so it can be kept or changed freely.
std::vector<engine::Vector3> QARV_FishBase::getCollisionPoint() const {
    std::vector<engine::Vector3> out;
    out.reserve(m_lisCollisionPoint.size());
    for (const auto& p : m_lisCollisionPoint) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
    return out;
}

void QARV_FishBase::BuildMouseHitPolygonCache(engine::Camera* cam) {
    // A polygon needs at least three corners. On this early return the previous cache is left as
    // it was.
    if (!cam || !mPrefabInfo || mPrefabInfo->GetCollistionCount() < 3) return;
    size_t written = 0;
    WorldPositions world;
    for (const auto& ref : mPrefabInfo->GetCollistionList()) {
        engine::SceneObject* o = ref.get();
        if (!o) continue;
        const engine::Vector3 s = QARV_ScreenProjection::Project(*cam, world.of(o->transform()));
        // Points in the camera plane or behind it project to misleading pixels, so they are left
        // out. The polygon can therefore have fewer corners than the prefab has points.
        if (s.z <= 0) continue;
        const QARV_CollisionPoint p{truncInt(s.x), truncInt(s.y)};
        if (written < m_mouseHitPolygonCache.size())
            m_mouseHitPolygonCache[written] = p;
        else
            m_mouseHitPolygonCache.push_back(p);
        ++written;
    }
    // Cuts off what is left of a longer earlier polygon: with six points before and four now, the
    // last two go.
    m_mouseHitPolygonCache.resize(written);
}

// Projects the outline afresh for each call, so the answer fits the fish's present pose and not
// the last collision update.
bool QARV_FishBase::IsMouseInScreenBounds(engine::Camera* cam, engine::Vector2 mousePos) {
    if (!cam || !mPrefabInfo || mPrefabInfo->GetCollistionCount() < 3) return false;
    BuildMouseHitPolygonCache(cam);
    // The earlier count looked at the prefab's nodes. Corners may have been dropped in the
    // projection, so the result is checked again.
    if (m_mouseHitPolygonCache.size() <= 2) return false;
    const int32_t x = truncInt(mousePos.x), y = truncInt(mousePos.y);
    const bool inside = QARV_FishCollision::PtInPolygon(m_mouseHitPolygonCache, x, y);
    // The touch margin is 40 pixels scaled by the screen ratio. A ratio of 1 gives 40, and a ratio
    // of 0.4 gives 16, which is raised to 20.
    int32_t m = truncInt(QARV_FishParam::screenRatio().x * 40);
    if (m < 21) m = 20;
    const QARV_CollisionBox b = QARV_CollisionBox::Of(m_mouseHitPolygonCache);
    // A point outside the polygon still counts when it lies within the bounding box widened by the
    // margin on each side.
    return inside || (b.minX - m <= x && x <= b.maxX + m && b.minY - m <= y && y <= b.maxY + m);
}

// Gathers the other living fish, measures each distance to this one, sorts by it and picks up to
// m_iSplitBetMultiplier friends.
void QARV_FishBase::UpdateFriendFishList() {
    s_tempFriendCandidates.clear();
    if (QARV_FishContain* c = QARV_FishContain::m_instance)
        for (const auto& f : c->m_lisFishs) {
            if (!f || f.get() == this) continue;
            const FS s = f->m_fishStatus;
            if (dyingOrGone(s) || s == FS::BLACK_HOLE) continue;
            // A second object carrying the same pair of ids stands for the same fish and can't be
            // its own friend.
            if (f->m_iMainID == m_iMainID && f->m_iSubID == m_iSubID) continue;
            s_tempFriendCandidates.push_back(f.get());
        }
    m_lisFriendFish.clear();
    if (s_tempFriendCandidates.empty()) return;
    engine::Camera* cam = fishCamera();
    engine::Transform* self = BodyNode();
    for (QARV_FishBase* f : s_tempFriendCandidates) {
        engine::Transform* other = f->BodyNode();
        float d = 0;
        if (self && other) {
            // With a camera the distance is measured on screen, as the player sees it. Without one
            // it is the distance in the world.
            if (cam) {
                const engine::Vector3 a = cam->worldToScreenPoint(self->position());
                const engine::Vector3 b = cam->worldToScreenPoint(other->position());
                d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
            } else {
                d = (self->position() - other->position()).magnitude();
            }
        }
        f->m_iDistanceAsFriend = truncInt(d);
    }
    // Distances were cut to whole numbers, so ties are likely. The stable sort keeps tied fish in
    // the container's order, which makes the picks repeatable.
    std::stable_sort(s_tempFriendCandidates.begin(), s_tempFriendCandidates.end(),
                     [](const QARV_FishBase* a, const QARV_FishBase* b) {
                         return a->m_iDistanceAsFriend < b->m_iDistanceAsFriend;
                     });
    // A negative multiplier counts as 0, since converting it to size_t directly would give a huge
    // number. The candidate count is the other limit.
    const size_t n = std::min(s_tempFriendCandidates.size(),
                              static_cast<size_t>(std::max(QARV_FishParam::values.m_iSplitBetMultiplier, 0)));
    std::vector<bool> taken(s_tempFriendCandidates.size(), false);
    std::vector<int32_t> types;
    // Each round takes the nearest fish whose type has not been picked yet. With types 8, 8, 21,
    // 10 from near to far, three picks give 8, 21 and 10, and a fourth adds the second 8.
    for (size_t k = 0; k < n; ++k) {
        size_t pick = s_tempFriendCandidates.size();
        for (size_t i = 0; i < s_tempFriendCandidates.size(); ++i)
            if (!taken[i] && std::find(types.begin(), types.end(), s_tempFriendCandidates[i]->m_iFishType) == types.end()) {
                pick = i;
                break;
            }
        // Once no new type is left, the nearest remaining fish of any type fills the place.
        if (pick == s_tempFriendCandidates.size())
            for (size_t i = 0; i < s_tempFriendCandidates.size(); ++i)
                if (!taken[i]) {
                    pick = i;
                    break;
                }
        if (pick == s_tempFriendCandidates.size()) break;
        taken[pick] = true;
        QARV_FishBase* f = s_tempFriendCandidates[pick];
        types.push_back(f->m_iFishType);
        m_lisFriendFish.emplace_back(f->m_iFishType, f->m_iMainID, f->m_iSubID, f->m_iDistanceAsFriend);
    }
}

// More than 20 frames of track must remain. With a length of 300, frame 279 leaves 21 and passes,
// while frame 280 leaves 20 and fails.
bool QARV_FishBase::CheckCanBeLocked() { return m_iExistFrames - GetCurrentFrame() > 20; }

bool QARV_FishBase::CheckIsCanLocked() const { return !dyingOrGone(m_fishStatus) && m_fishStatus != FS::BLACK_HOLE; }

// ---------------------------------------------------------------- hits

void QARV_FishBase::Hit() {
    // The pause test comes first and short-circuits, so a paused fish doesn't even change status.
    if (QARV_FishWorld::GetPause(m_iMainID, m_iSubID) || !ChangeFishStatus(FS::HIT_FISH_STATUS)) return;
    HandleHit();
}

// Same gate as Hit, but its handler leaves out HandlePlayHit.
void QARV_FishBase::SpecialHit() {
    if (QARV_FishWorld::GetPause(m_iMainID, m_iSubID) || !ChangeFishStatus(FS::HIT_FISH_STATUS)) return;
    HandleSpecialHit();
}

void QARV_FishBase::HandleHit() {
    // Under rapid fire the hit look is restarted only after m_iHitEffTime counts. The rest of the
    // handler runs for each accepted hit.
    if (m_iLastHitTime >= m_iHitEffTime) {
        if (fishRenderer) fishRenderer->SetHitState(true);
        m_iLastHitTime = 0;
    }
    // Starting the count again makes a new hit prolong the hit status instead of letting the old
    // one run out.
    m_iCurHitTime = 0;
    m_iTotalHitTimes[m_iFishType] = 1;
    HandlePlayHit();
    HandleSpeak(FishSpeakType::HIT);
}

void QARV_FishBase::HandleSpecialHit() {
    if (m_iLastHitTime >= m_iHitEffTime) {
        if (fishRenderer) fishRenderer->SetHitState(true);
        m_iLastHitTime = 0;
    }
    m_iCurHitTime = 0;
    m_iTotalHitTimes[m_iFishType] = 1;
    HandleSpeak(FishSpeakType::HIT);
}

void QARV_FishBase::HitUpdate() {
    ++m_iCurHitTime;
    // The count goes up before the test, so with a length of 5 the fifth update ends the hit. The
    // renderer's hit flag is cleared here too, or the hit look would stay on.
    if (m_iCurHitTime >= HitLength()) {
        ChangeFishStatus(FS::NORMAL_FISH_STATUS);
        if (fishRenderer) fishRenderer->SetHitState(false);
    }
}

void QARV_FishBase::Call() {
    if (ChangeFishStatus(FS::CALL_FISH_STATUS)) HandleCall();
}

void QARV_FishBase::Attack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) {
    // The target is checked before the status change, so a bad target leaves the fish as it was.
    if (AttackTargetCheck(iTarget) && ChangeFishStatus(FS::ATTACK_FISH_STATUS)) HandleAttack(iTarget, iShotId, iSkillType);
}

// Accepts targets 0 to 3 whose player node exists and whose own cTableNumExtra also lies within 0
// to 3.
bool QARV_FishBase::AttackTargetCheck(int32_t iTarget) {
    if (iTarget < 0 || iTarget > 3) return false;
    QARV_GameContain* g = QARV_GameContain::Instance();
    QARV_PlayerNode* node = g && g->fishMainLogic ? g->fishMainLogic->getPlayerNodeByServerIndex(iTarget) : nullptr;
    return node && node->cTableNumExtra >= 0 && node->cTableNumExtra <= 3;
}

// ---------------------------------------------------------------- special statuses

void QARV_FishBase::AddSpeStatus(QARV_FishSpeStatus s) {
    // A destroyed fish takes no more special statuses, so the handlers don't touch its nodes or
    // animation.
    if (m_fishStatus == FS::FISH_DESTROY_STATUS) return;
    switch (s) {
        case QARV_FishSpeStatus::ICE_FISH_STATUS: HandleAddIceStatus(); break;
        case QARV_FishSpeStatus::ELECTRIC_FISH_STATUS: HandleAddElectricStatus(); break;
        case QARV_FishSpeStatus::DEFENSE_FISH_STATUS: HandleAddDefenseStatus(); break;
        case QARV_FishSpeStatus::FREEZE_FISH_STATUS: HandleAddFreezeStatus(); break;
        case QARV_FishSpeStatus::FISH_STATUS_DIZZINESS: HandleAddDizziness(); break;
        default: break;
    }
}

void QARV_FishBase::RemoveSpeStatus(QARV_FishSpeStatus s) {
    if (m_fishStatus == FS::FISH_DESTROY_STATUS) return;
    switch (s) {
        case QARV_FishSpeStatus::ICE_FISH_STATUS: HandleRemoveIceStatus(); break;
        case QARV_FishSpeStatus::ELECTRIC_FISH_STATUS: HandleRemoveElectricStatus(); break;
        case QARV_FishSpeStatus::DEFENSE_FISH_STATUS: HandleRemoveDefenseStatus(); break;
        case QARV_FishSpeStatus::FREEZE_FISH_STATUS: HandleRemoveFreezeStatus(); break;
        case QARV_FishSpeStatus::FISH_STATUS_DIZZINESS: HandleRemoveDizziness(); break;
        default: break;
    }
}

void QARV_FishBase::HandleAddDizziness() {
    if (eff_xuanyun) eff_xuanyun->sceneObject()->setActive(true);
}

void QARV_FishBase::HandleRemoveDizziness() {
    if (eff_xuanyun) eff_xuanyun->sceneObject()->setActive(false);
}

void QARV_FishBase::HandleRemoveIceStatus() {
    // Kinds that can't be slowed opt out here, and their effect node is left alone.
    if (!IsCantJianSuFish() && eff_jiansu) eff_jiansu->sceneObject()->setActive(false);
}

// Changes the look and the flag only. The remaining time and the pause belong to Frozen, so adding
// the status directly gives a freeze without a countdown.
void QARV_FishBase::HandleAddFreezeStatus() {
    if (fishFreezenEff && !fishFreezenEff->sceneObject()->activeSelf()) fishFreezenEff->sceneObject()->setActive(true);
    PauseAnim();
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::Freeze);
    m_bFreeze = true;
}

// Undoes the steps of HandleAddFreezeStatus one by one. A step added there needs its counterpart
// here.
void QARV_FishBase::HandleRemoveFreezeStatus() {
    if (fishFreezenEff && fishFreezenEff->sceneObject()->activeSelf()) fishFreezenEff->sceneObject()->setActive(false);
    ContinueAni();
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::Normal);
    m_bFreeze = false;
}

void QARV_FishBase::Frozen(int32_t remainFrames) {
    if (IsDyingOrGone()) {
        logs().Log("QARV_FishBase.Frozen: fish " + std::to_string(m_iMainID) + " is dying or gone");
        return;
    }
    // The renderer is asked before anything is written, so a refusal leaves no half-frozen fish
    // behind.
    if (fishRenderer && !fishRenderer->CheckSetRenderState(FishRendererStates::Freeze)) {
        logs().Log("QARV_FishBase.Frozen: the renderer of fish " + std::to_string(m_iMainID) + " refuses the freeze");
        return;
    }
    frozenRemainFrames = remainFrames;
    AddSpeStatus(QARV_FishSpeStatus::FREEZE_FISH_STATUS);
    mIsFishPause = true;
}

// ---------------------------------------------------------------- kills

void QARV_FishBase::Dead(bool, int64_t, int32_t iDeadDelay) {
    // Thaw first: the freeze pauses the animation, and the death clip has to run. The count is
    // zeroed so that the fish no longer reads as frozen.
    if (frozenRemainFrames > 0) {
        RemoveSpeStatus(QARV_FishSpeStatus::FREEZE_FISH_STATUS);
        frozenRemainFrames = 0;
    }
    // A delayed kill only enters the spasm status. SpasticityUpdate counts the delay down and
    // calls insideDead, and the sound below is not played on this path.
    if (iDeadDelay > 0) {
        doChangeStatus(FS::SPASTICITY_FISH_STATUS);
        m_iDeadDelay = iDeadDelay;
        return;
    }
    insideDead();
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@fishdead", ESoundGroup::FishCommon);
}

// Takes the same two routes as Dead but has no thaw step. The base makes no use of the money or
// the seat.
void QARV_FishBase::UniqueDead(bool, int64_t, int32_t iDeadDelay, int32_t) {
    if (iDeadDelay > 0) {
        doChangeStatus(FS::SPASTICITY_FISH_STATUS);
        m_iDeadDelay = iDeadDelay;
        return;
    }
    insideDead();
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@fishdead", ESoundGroup::FishCommon);
}

void QARV_FishBase::insideDead() {
    // The result is not tested: the kill goes on even if the change is refused, so callers should
    // be sure that the fish is to die.
    ChangeFishStatus(FS::DEAD_FISH_STATUS);
    m_iDeadDelay = 0;
    HandleDead(m_bMan, m_iExtraMoney);
}

void QARV_FishBase::SpasticityUpdate() {
    // Compares the value from before the decrement: a delay of 3 runs two more updates and dies on
    // the third.
    const int32_t before = m_iDeadDelay--;
    if (before <= 1) insideDead();
}

void QARV_FishBase::HandleDead(bool bMan, int64_t iExtraMoney) {
    HandleSpeak(FishSpeakType::DEAD);
    // The death line may not have started, for example when the roll failed. Any other line still
    // running is then cut off, so a dead fish doesn't go on with its hit speech.
    if (m_curSpeakType != FishSpeakType::NONE && m_curSpeakType != FishSpeakType::DEAD) {
        m_curSpeakType = FishSpeakType::NONE;
        m_iSpeakTime = 0;
    }
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::Normal);
    PlayDeadAni();
    // With the outline and box emptied, hit and touch tests no longer find the fish while its
    // death clip plays.
    ClearAllCollisionPoints();
    if (!bMan) return;
    HandleDrop(iExtraMoney);
    if (engine::Transform* body = BodyNode()) {
        // A body turned by 180 degrees is shifted the opposite way along the same offset. An
        // unturned fish of type 1090 is not shifted.
        if (m_isNeedRotate180)
            body->setLocalPosition(body->localPosition() - QARV_ConstData::Z_07);
        else if (m_iFishType != 1090)
            body->setLocalPosition(body->localPosition() + QARV_ConstData::Z_07);
    }
}

void QARV_FishBase::PlayDeadAni() {
    // The fish leaves its update event before the death clip starts.
    UnregisterUpdateEvent();
    if (!m_iTotalDeadTimes.count(m_iFishType)) {
        QARV_FishAnimManage* m = animManage();
        const float secs = m ? m->GetAnimTime(this, "dead0") : 0.0f;
        // Clip seconds divided by the play speed, times 20, gives the length in updates: 1.2
        // seconds at speed 0.5 is 2.4 seconds, or 48 updates.
        const double len = static_cast<double>(secs) * (1.0 / static_cast<double>(m_fAniSpeed)) * 1000.0 / 50.0;
        // A speed of 0 makes the length infinite or NaN, and casting that is undefined. It becomes
        // 0, which lets DeadUpdate finish on its first call.
        int32_t frames = std::isfinite(len) && std::fabs(len) < 2e9 ? static_cast<int32_t>(len) : 0;
        if (m_iFishType == 96) frames -= 50;
        m_iTotalDeadTimes[m_iFishType] = frames;
    }
    const int32_t length = m_iTotalDeadTimes[m_iFishType];
    // The stone death needs both the flag and the extra child node. If the child is missing,
    // control falls through to the normal clip below.
    if (m_bStoneDead)
        if (engine::Transform* body = BodyNode())
            if (engine::Transform* stone = body->find(std::to_string(m_iFishType) + "_s")) {
                if (engine::ClipPlayer* a = m_pAnimation.get())
                    a->sceneObject()->setActive(true);
                else if (engine::StateAnimator* an = m_pAnimator.get())
                    an->sceneObject()->setActive(true);
                stone->sceneObject()->setActive(true);
                if (auto* clips = stone->sceneObject()->get<engine::ClipPlayer>())
                    if (engine::ClipState* st = clips->state("dead0")) st->speed = 0.2f;
                // Starting 24 short of the end makes DeadUpdate finish on its 24th call, whatever
                // the length of the normal clip.
                m_iCurDeadTime = length - 24;
                return;
            }
    m_iCurDeadTime = 0;
    if (QARV_FishAnimManage* m = animManage()) m->Play(this, "dead0", "");
}

void QARV_FishBase::DeadUpdate() {
    ++m_iCurDeadTime;
    auto it = m_iTotalDeadTimes.find(m_iFishType);
    // A type without a stored length counts as finished, so the fish is removed at once instead of
    // staying on the table for good.
    if (it != m_iTotalDeadTimes.end() && m_iCurDeadTime < it->second) {
        engine::Transform* body = BodyNode();
        // Shrinks a little on each update until the x scale is down to about half.
        if (body && GetIfNeedDeadScaleEff() && body->localScale().x > 0.5f)
            body->setLocalScale(body->localScale() - QARV_ConstData::ALL_001);
        return;
    }
    // The status goes first, so that the hook and Destory already see a destroyed fish.
    // HandleRealDead runs ahead of Destory to let a kind act before the body is given up.
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    HandleRealDead();
    Destory();
}

void QARV_FishBase::HandleDrop(int64_t iExtraMoney) {
    logs().Log("QARV_FishBase.HandleDrop fish " + std::to_string(m_iFishType) + " extra " + std::to_string(iExtraMoney));
}

// ---------------------------------------------------------------- black hole

void QARV_FishBase::onBlackHole(bool, int64_t) {
    // Takes a copy, so a change of the shared target doesn't bend the path of a fish already in
    // flight.
    m_vBlackHoleTarget = lastBlackHoleTarget;
    // Splits the way into 200 equal steps, so the fish arrives just as the flight ends: a distance
    // of 100 gives 0.5 per update.
    if (engine::Transform* body = BodyNode())
        m_vMoveRender = (m_vBlackHoleTarget - body->position()) / static_cast<float>(kBlackHoleExplosionTime - 40);
    else
        m_vMoveRender = {};
    m_iBlackHoleFrame = 0;
    // Set last, when the target, the step and the counter that BlackHoleUpdate reads are ready.
    doChangeStatus(FS::BLACK_HOLE);
}

void QARV_FishBase::BlackHoleUpdate() {
    constexpr int32_t B = kBlackHoleExplosionTime;
    engine::Transform* body = BodyNode();
    const engine::Vector3 p = body ? GetFish2DPosition(body->position()) : engine::Vector3{};
    // Second of two calls that also write fish2DVector, so that static ends up holding the
    // target's position, not the fish's.
    const engine::Vector3 q = GetFish2DPosition(m_vBlackHoleTarget);
    // Frames 0 to 199 move the fish, and the call that finds 200 kills it.
    if (m_iBlackHoleFrame >= B - 40) {
        insideDead();
        return;
    }
    const int32_t f = ++m_iBlackHoleFrame;
    // The counter has already advanced, so a fish without a body still dies on time.
    if (!body) return;
    // The spin grows with the frame: at 24 the range is 1 to 3 degrees, at 200 it is 8 to 25.
    // Integer division makes both ends 0 below frame 8, and the next line then skips the random
    // call.
    const int32_t lo = f * 10 / B, hi = f * 30 / B;
    const int32_t spin = hi > lo ? engine::Random::range(lo, hi) : lo;
    engine::Vector3 e = body->eulerAngles();
    e.y += static_cast<float>(spin);
    body->setEulerAngles(e);
    body->setPosition(body->position() + m_vMoveRender);
    const float dx = p.x - q.x, dy = p.y - q.y;
    // Compares squares, which saves a square root. The radius of 200 is in the flat 1200 by 720
    // space, so shrinking starts at the same visible distance on each screen size.
    if (dx * dx + dy * dy <= 200.0f * 200.0f) {
        const float s = engine::Random::range(0.002f, 0.004f);
        body->setLocalScale(body->localScale() - engine::Vector3{s, s, s});
    }
}

// Maps a world point to a 1200 by 720 plane with its centre at zero. On a 2400 pixel wide screen,
// x 600 becomes 300 and then -300.
engine::Vector3 QARV_FishBase::GetFish2DPosition(engine::Vector3 targetPos) {
    engine::Camera* cam = uiMainCamera();
    engine::Vector3 s = cam ? cam->worldToScreenPoint(targetPos) : engine::Vector3{};
    const float h = static_cast<float>(engine::Platform::current().screen.height());
    float w = static_cast<float>(engine::Platform::current().screen.width());
    if (Bs_AgentConf::isWinAgent()) w = static_cast<float>(truncInt(w * QARV_FishParam::m_fCameraRatio));
    // A screen size of 0 gives the lower corner, -600 and -360, instead of a division by zero.
    engine::Vector3 r{w > 0 ? s.x * 1200.0f / w - 600.0f : -600.0f, h > 0 ? s.y * 720.0f / h - 360.0f : -360.0f, 0};
    fish2DVector = r;
    return r;
}

// ---------------------------------------------------------------- speech

void QARV_FishBase::HandleSpeak(FishSpeakType kind) {
    // A kind that is already being spoken is not restarted, so rapid hits don't keep resetting the
    // line.
    if (m_fishStatus == FS::IDLE_STATUS || kind == m_curSpeakType) return;
    const QARV_FishConfig* cfg = FishConfig();
    if (!cfg) return;
    const int32_t r = engine::Random::range(1, 100);
    const engine::Vector3 pos = GetSpeakPos();
    // Made once, before a line is chosen, so the record can exist with an empty line.
    if (!speakStrAndPos) speakStrAndPos = QARV_FishSpeech{m_iMainID, m_iSubID, {}, pos};
    const std::vector<QARV_FishSpeakInfo>* list = nullptr;
    int32_t* stored = nullptr;
    int32_t length = 0;
    switch (kind) {
        case FishSpeakType::HIT: list = &cfg->hitSpeakInfo; stored = &m_iHitSpeakIndex; length = kHitSpeakTime; break;
        case FishSpeakType::NORMAL: list = &cfg->normalSpeakInfo; stored = &m_iNormalSpeakIndex; length = kNormalSpeakTime; break;
        case FishSpeakType::DEAD: list = &cfg->deadSpeakInfo; stored = &m_iDeadSpeakIndex; length = kDeadSpeakTime; break;
        default: return;
    }
    if (list->empty()) return;
    const int32_t i = SearchSpeakIndex(list, r, *stored, cfg->speakType);
    // A roll beyond the weights means silence this time. Nothing has changed yet, so a running
    // speech goes on.
    if (i == -1) return;
    *stored = i;
    // With speakType 0 the index comes straight from the list, otherwise from the stored one. This
    // test covers both before the list is read.
    if (i < 0 || i >= static_cast<int32_t>(list->size())) return;
    // The kind changes only when a line is certain. HandleDead relies on this to see whether the
    // death line took over.
    m_curSpeakType = kind;
    m_iSpeakTime = length;
    speakStrAndPos->line = (*list)[static_cast<size_t>(i)];
    speakStrAndPos->pos = pos;
}

namespace {
// Shared weighted pick. With weights 30, 20, 50 and a roll of 45, the running sums are 30 and 50,
// so index 1 is chosen; a roll equal to a sum moves on to the next entry. If the weights total
// less than the roll, nothing is chosen, so the total also sets how often a fish speaks.
template <class W>
int32_t searchIndex(const std::vector<W>* rate, int32_t randomRate, int32_t cur, int32_t speakType, int32_t (*weight)(const W&)) {
    if (!rate) return -1;
    int64_t sum = 0;
    for (size_t i = 0; i < rate->size(); ++i) {
        sum += weight((*rate)[i]);
        if (randomRate < sum) {
            // With speakType 0 the roll picks the line. Otherwise it only decides that the fish
            // speaks, and the lines follow in turn: after index 2 of three comes 0.
            if (speakType == 0) return static_cast<int32_t>(i);
            // Added in 64 bits so that the largest int32_t can't overflow. A negative current
            // index also leads to a valid entry: -1 gives 0.
            const int64_t next = static_cast<int64_t>(cur) + 1;
            return next >= static_cast<int64_t>(rate->size()) || next < 0 ? 0 : static_cast<int32_t>(next);
        }
    }
    return -1;
}
}  // namespace

int32_t QARV_FishBase::SearchSpeakIndex(const std::vector<QARV_FishSpeakInfo>* rate, int32_t randomRate,
                                        int32_t curSpeakIndex, int32_t speakType) {
    // The element type is spelled out because the compiler would not deduce it through the
    // lambda's conversion to a function pointer.
    return searchIndex<QARV_FishSpeakInfo>(rate, randomRate, curSpeakIndex, speakType,
                                           [](const QARV_FishSpeakInfo& s) { return s.speakRate; });
}

int32_t QARV_FishBase::SearchSpeakIndex(const std::vector<int32_t>* rate, int32_t randomRate, int32_t curSpeakIndex,
                                        int32_t speakType) {
    return searchIndex<int32_t>(rate, randomRate, curSpeakIndex, speakType, [](const int32_t& w) { return w; });
}

// Tells only whether the roll falls below the total weight. With weights 10 and 20, a roll of 29
// passes and 30 does not.
bool QARV_FishBase::SearchHitMusicIndex(const std::vector<int32_t>* rate, int32_t randomRate) {
    if (!rate || rate->empty()) return false;
    int64_t sum = 0;
    for (int32_t w : *rate) sum += w;
    return randomRate < sum;
}

void QARV_FishBase::SpeakUpdate() {
    if (m_curSpeakType == FishSpeakType::NONE) return;
    const int32_t before = m_iSpeakTime--;
    // Compares the value from before the decrement, so a time of 1 ends on this call and a time of
    // 0 ends too.
    if (before <= 1) m_curSpeakType = FishSpeakType::NONE;
}

// Screen position of the default fire point. Without a game container or a camera it is a zero
// vector.
engine::Vector3 QARV_FishBase::GetSpeakPos() {
    engine::Camera* cam = QARV_GameContain::Instance() ? fishCamera() : nullptr;
    return cam ? cam->worldToScreenPoint(GetDefaultAutoFirePosition()) : engine::Vector3{};
}

// ---------------------------------------------------------------- perform data

void QARV_FishBase::InitPerformData(const KillSpecialFishDetailhNoticeDef& msg) {
    performBombCount = msg.iFishValues1[0];
    m_iPerformGold = msg.iFishGold;
    m_iTotalBet = msg.iTotalBet;
    m_ShotBet = static_cast<int32_t>(msg.iShotBet);
    // Emptied first, so a second message replaces the values instead of adding to them.
    performPerTimeValues.clear();
    // The server's count, bounded by the two arrays that carry the values.
    const int32_t n2 = static_cast<int32_t>(msg.iFishValues2.size()), n3 = static_cast<int32_t>(msg.iFishValues3.size());
    // The values run on from the first array into the second. With five slots each and a count of
    // 7, five come from the first and two from the second; with 3, the second loop has nothing to
    // do. A negative count adds none.
    const int32_t count = std::min(performBombCount, n2 + n3);
    for (int32_t i = 0; i < std::min(count, n2); ++i) performPerTimeValues.push_back(msg.iFishValues2[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < count - n2; ++i) performPerTimeValues.push_back(msg.iFishValues3[static_cast<size_t>(i)]);
}

// A few types have a fixed value, and the rest take their gold number from the profiles. Without
// profiles the result is 0.
int32_t QARV_FishBase::GetHP() {
    switch (m_iFishType) {
        case 27: return 150;
        case 28:
        case 29: return 600;
        case 32:
        case 55:
        case 1581: return 1000;
        case 79: return 300;
        default: return QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishGoldNumInProFiles(m_iFishType, false) : 0;
    }
}

int32_t QARV_FishBase::Compare(const QARV_FishBase* a, const QARV_FishBase* b) {
    // Compares rather than subtracts, because a difference of two int32_t values could overflow.
    if (a->m_iGold > b->m_iGold) return 1;
    if (a->m_iGold < b->m_iGold) return -1;
    return 0;
}

// Puts the requested card first: ids 5 and 9 with card 9 become 9 and 5. A card that matches
// neither id is logged and the record stays unchanged.
void QARV_FishBase::ChangeDeadInfo(QARV_DeadPropIds& info, int32_t propCardId) {
    if (propCardId == info.iPropOneId) return;
    if (propCardId == info.iPropTwoId) {
        std::swap(info.iPropOneId, info.iPropTwoId);
        return;
    }
    LogManager::getInst()->LogError("卡片魚未发卡:" + std::to_string(propCardId) + " " + std::to_string(info.iMainID) +
                                    " " + std::to_string(info.iSubID) + " " + std::to_string(info.iPropOneId) + " " +
                                    std::to_string(info.iPropTwoId));
}
