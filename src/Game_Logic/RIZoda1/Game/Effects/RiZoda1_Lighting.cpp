/*
 * Grows lightning bolts step by step from one source point and recycles them through a pool. A
 * request queues the targets and starts the first bolt; the frame update then lengthens the
 * current bolt and, once it has ended, takes the next target from the queue. Ended bolts stay
 * visible and busy until the chain is cleared. Init has to come first, because without a manager
 * the pool's entries get no objects and nothing is drawn.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting.h"

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectPool.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kSameSpot = 1e-5f;
constexpr float kLengthsPerSecond = 10.0f;

std::string gamePath(const char* path) { return RiZoda1_GlobalData::strGamePath + path; }

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* go = o.get()) go->setActive(on);
}
}  // namespace

// ---- one bolt ----

void RiZoda1_LightingInfo::SetSrc_Dst(engine::Vector3 src, engine::Vector3 dst) {
    src_dst = {src, dst};
    const float d = engine::Vector3::distance(src, dst);
    // Identical points get a zero direction, which avoids dividing by zero; such a bolt arrives in
    // its first Update, as 0 <= 0.
    dir = d > kSameSpot ? (dst - src) / d : engine::Vector3{};
    pos = src;
    distanceSrc_Dst = d;
    End = false;
    // A reused bolt may still carry its last run, so the spark is hidden and both line ends go
    // back to the source.
    setActive(objEndPoint, false);
    setActive(objLine, true);
    if (engine::LineRenderer* r = lineRender.get()) r->setPositions({src, src});
}

bool RiZoda1_LightingInfo::Update(float frameTime) {
    if (End) return false;
    // The step is a share of the whole length, so long and short bolts take equally many steps.
    // With frameTime 0.02 a bolt of length 5 grows by 5 * 0.02 * 10 = 1 a step and arrives after
    // about five.
    pos += dir * (frameTime * distanceSrc_Dst * kLengthsPerSecond);
    bool arrived = false;
    if (distanceSrc_Dst <= engine::Vector3::distance(src_dst[0], pos)) {
        End = true;
        arrived = true;
        // The last step can overshoot, so the tip is put exactly on the target before the spark
        // and the line use it.
        pos = src_dst[1];
        if (engine::SceneObject* spark = objEndPoint.get()) {
            spark->transform()->setPosition(pos);
            spark->setActive(true);
        }
    }
    if (engine::LineRenderer* r = lineRender.get()) r->setPositions({src_dst[0], pos});
    return arrived;
}

void RiZoda1_LightingInfo::Hide() {
    setActive(objLine, false);
    setActive(objEndPoint, false);
}

// ---- the pool ----

void RiZoda1_LightingPool::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    lightingParent = effManager ? effManager->transform()->find("LightingParent") : nullptr;
}

engine::SceneObject* RiZoda1_LightingPool::Make(const char* path) {
    return manager ? manager->GenObject(gamePath(path), lightingParent.get()) : nullptr;
}

RiZoda1_LightingInfo* RiZoda1_LightingPool::GetFree() {
    // The lambda runs only for a new entry; a reused one keeps the objects it was given then.
    return RiZoda1_TakeFree(m_listFreeLighting, m_owned, [&](RiZoda1_LightingInfo& made) {
        made.objLine = Make(kLine);
        made.objEndPoint = Make(kSpark);
        if (engine::SceneObject* line = made.objLine.get())
            if (engine::Transform* r = line->transform()->find(kLineRenderer))
                made.lineRender = r->sceneObject()->get<engine::LineRenderer>();
    });
}

void RiZoda1_LightingPool::FreeAll() {
    for (RiZoda1_LightingInfo* info : m_listBusyLighting) {
        info->Hide();
        m_listFreeLighting.push_back(info);
    }
    m_listBusyLighting.clear();
}

void RiZoda1_LightingPool::ShowSource(engine::Vector3 at) {
    if (!lightingSrc) lightingSrc = Make(kSource);
    if (engine::SceneObject* src = lightingSrc.get()) {
        src->transform()->setPosition(at);
        src->setActive(true);
    }
}

// ---- the star chain ----

void RiZoda1_Lighting::ShowLighting(const std::vector<engine::Vector3>& vPos) {
    if (vPos.size() < 2) return;
    m_pStartPos = vPos.front();
    // The first point is the source, not a target: {A, B, C} queues B and C, and the bolt to B
    // starts at once.
    m_listLightingPos.insert(m_listLightingPos.end(), vPos.begin() + 1, vPos.end());
    SoundManager* sound = SoundManager::getInst();
    sound->stopEffect(gamePath(kLoopSound));
    sound->playEffect1(gamePath(kLoopSound), {0, 0, 0}, 1.0f, true);
    if (!m_listLightingPos.empty()) AddLighting(m_pStartPos, m_listLightingPos.front());
    pool.ShowSource(m_pStartPos);
}

// Needs a non-empty queue whose front is `dst`, since that front is erased here.
void RiZoda1_Lighting::AddLighting(engine::Vector3 src, engine::Vector3 dst) {
    RiZoda1_LightingInfo* info = pool.GetFree();
    currentLighting = info;
    info->SetSrc_Dst(src, dst);
    pool.m_listBusyLighting.push_back(info);
    m_listLightingPos.erase(m_listLightingPos.begin());
}

void RiZoda1_Lighting::ClearLighting() {
    SoundManager::getInst()->stopEffect(gamePath(kLoopSound));
    pool.FreeAll();
    // The bolt is back in the free list, so it must no longer be stepped from here.
    currentLighting = nullptr;
    m_listLightingPos.clear();
    if (engine::SceneObject* src = pool.lightingSrc.get()) src->setActive(false);
}

void RiZoda1_Lighting::LightingUt() {
    if (!currentLighting) return;
    if (currentLighting->Update(engine::Time::deltaTime()))
        SoundManager::getInst()->playEffect1(gamePath(kArriveSound), {0, 0, 0}, 1.0f, false);
    if (currentLighting->End && !m_listLightingPos.empty()) AddLighting(m_pStartPos, m_listLightingPos.front());
}

void RiZoda1_Lighting::onUpdate() {
    // With the value 2, two frames only count up and the third resets the counter and steps.
    if (m_iCurrentFrame >= iShowLightLineDFrame) {
        m_iCurrentFrame = 0;
        LightingUt();
    } else {
        ++m_iCurrentFrame;
    }
}
