/*
 * Runs a hero boss that is seen through a camera inside its own body instead of the fish camera.
 * SetFishInfo sets up the track, places the fish and finds that camera. The outline, the touch
 * test and the aim point all project through it afterwards. Each of the three copes with a missing
 * camera: the outline stays as it was, the touch test answers false, and the aim stays a plain
 * world position. Subclasses supply only the path to the camera.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_ShowCameraHeroFish.h"

#include <cmath>
#include <exception>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Vellu_Qorb::Game {

namespace {

// Drops the fraction toward zero, so 12.9 gives 12 and -3.7 gives -3. Outline points and the mouse
// position both go through it, which keeps them on the same pixel grid.
int32_t whole(float v) { return static_cast<int32_t>(std::trunc(v)); }

QARV_CollisionPoint pixelOf(engine::Vector3 screen) {
    QARV_CollisionPoint p;
    p.x = whole(screen.x);
    p.y = whole(screen.y);
    return p;
}

// Appends a point per transform into an empty list, else overwrites in place.
template <class List, class Get>
void project(engine::Camera* camera, const List& transforms, QARV_Outline& points, Get transformOf) {
    const bool fresh = points.empty();
    for (size_t i = 0; i < transforms.size(); ++i) {
        engine::Transform* t = transformOf(transforms[i]);
        if (!t) continue;
        const QARV_CollisionPoint p = pixelOf(camera->worldToScreenPoint(t->position()));
        if (fresh || i >= points.size())
            points.push_back(p);
        else
            points[i] = p;
    }
}

}  // namespace

// False means the fish was not set up, either because the base refused it or because the crossing
// check failed. The counters are reset first, so nothing carries over from an earlier use of this
// object.
bool QARV_ShowCameraHeroFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_HeroTimeLineNewBase::SetFishInfo(info, parentObj)) return false;
    OverrideExistFramesByJumpDuration();
    m_iChangeCount = 0;
    mCurExplosionTimes = 0;
    QARV_BossFishSupport::UseTrack(*this, arrStartPos, arrEndPos, arrRot, m_fOneTrackFrame);
    SetChangeAnimTime();
    SetLocalTrackInfo(0, m_fSpeed);
    localTrackTimer = 0;
    // Leaving here skips placement, the camera lookup and the fast-forward.
    if (!QARV_BossFishSupport::HoldsOneCrossing(*this, m_fOneTrackFrame)) return false;
    SetPos();
    // Cleared before the lookup, so a body without the camera path cannot go on using the camera
    // of a former body.
    m_showCamera = nullptr;
    engine::Transform* at = m_pFishBodyInfo ? m_pFishBodyInfo->transform()->find(ShowCameraPath()) : nullptr;
    if (at) m_showCamera = at->sceneObject()->get<engine::Camera>();
    // A fish joined late shows the right moment of its show.
    FastForwardFishTimeline(m_fNormalUtCountNum);
    return true;
}

// Turns the joint length of the two clips into a count at 20 per second. It rounds up so the count
// never ends before the clips do: 1.5 s and 2.03 s make 3.53 s, which is 70.6 and becomes 71.
void QARV_ShowCameraHeroFish::SetChangeAnimTime() {
    const float seconds =
        QARV_BossFishSupport::ClipLength(*this, "attack2") + QARV_BossFishSupport::ClipLength(*this, "idle");
    specialIdleAnimTime = static_cast<int32_t>(std::ceil(seconds * 20));
}

// Depth placement applies only outside 3D rooms, with layer ordering switched on, and to a fish
// that is not on a special layer.
void QARV_ShowCameraHeroFish::SetPos() {
    if (QARV_GlobalMethod::Is3DRoom() || !QARV_GlobalData::values.bEnableLayerOrder || IsSpecialLayerFish) return;
    QARV_BossFishSupport::PlaceByDepth(*this, DepthDir);
}

// Refreshes the body and head outlines in screen pixels of the show camera. Without a prefab the
// body outline keeps its last points, and the box is still taken from them.
void QARV_ShowCameraHeroFish::ComputeCollisionPoint() {
    engine::Camera* camera = m_showCamera.get();
    if (!camera) return;
    if (FishPrefabInfo* prefab = mPrefabInfo.get())
        project(camera, prefab->GetCollistionList(), m_lisCollisionPoint,
                [](const engine::Ref<engine::SceneObject>& o) { return o ? o->transform() : nullptr; });
    project(camera, m_lisHeadCollsion3dPoint, m_lisHeadCollisionPoint,
            [](const engine::Ref<engine::Transform>& t) { return t.get(); });
    // Shots and nets read the box kept with the outline: one left from the spawn would miss the hero.
    KeepCollisionBox(QARV_CollisionBox::Of(m_lisCollisionPoint));
}

// Ignores the camera it is given and tests against the show camera, since that is the one the hero
// is seen through. More than two collision objects are required, because fewer cannot enclose an
// area.
bool QARV_ShowCameraHeroFish::IsMouseInScreenBounds(engine::Camera*, engine::Vector2 mousePos) {
    engine::Camera* camera = m_showCamera.get();
    FishPrefabInfo* prefab = mPrefabInfo.get();
    if (!camera || !prefab || prefab->GetCollistionCount() <= 2) return false;
    // The polygon is a member refilled on each call; without this clear, points of earlier calls
    // would pile up in it.
    m_mouseHitPolygon.clear();
    for (const auto& o : prefab->GetCollistionList()) {
        if (!o) continue;
        const engine::Vector3 screen = camera->worldToScreenPoint(o->transform()->position());
        if (screen.z <= 0) continue;  // behind the show camera
        m_mouseHitPolygon.push_back(pixelOf(screen));
    }
    return QARV_FishCollision::PtInPolygon(m_mouseHitPolygon, whole(mousePos.x), whole(mousePos.y));
}

// Finds the aim point in the world, then moves it to where the fish camera would show it at the
// same pixel. A hero point that the show camera sees at pixel (640, 360) comes back as a world
// point lying under (640, 360) for the fish camera.
engine::Vector3 QARV_ShowCameraHeroFish::GetAutoFirePosition() {
    engine::Vector3 world;
    try {
        FishPrefabInfo* prefab = mPrefabInfo.get();
        world = prefab && prefab->autoFire ? prefab->autoFire->transform()->position() : GetDefaultAutoFirePosition();
    } catch (const std::exception& e) {
        // A failure while reading the position is logged and replaced by a default vector, so the
        // caller still gets an answer.
        LogManager::getInst()->LogError(std::string("GetAutoFirePosition error: ") + e.what() + " StackTrace: ");
        world = {};
    }
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::Camera* fishCamera = game ? game->m_fishCamera.get() : nullptr;
    engine::Camera* showCamera = m_showCamera.get();
    if (!showCamera || !fishCamera) return world;
    return fishCamera->screenToWorldPoint(showCamera->worldToScreenPoint(world));
}

ShakeTransform* QARV_ShowCameraHeroFish::GetShakeTransform() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    return body ? body->getInChildren<ShakeTransform>(true) : nullptr;
}

// The gold effect is handed over as a callback instead of being started here, so its moment is up
// to the helper.
void QARV_ShowCameraHeroFish::HideFishObj() {
    QARV_BossFishSupport::HideBodyLater(*this, false, [this] { PlayDeadGold(); });
}

}  // namespace Vellu_Qorb::Game
