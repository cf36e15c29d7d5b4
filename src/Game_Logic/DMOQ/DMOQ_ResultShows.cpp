// The result shows of the effect object: the won animal's ride, the
// all-of-one-animal lift, the colour cup, the extra-turn counter, the stage
// ball and the reset.
#include <algorithm>
#include <string>

#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"
#include "Game_Logic/DMOQ/DMOQ_GameSpeEff.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestUIManage.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

// Loads the asset at once through the cache and makes an instance of it. The cast gives null both
// for a missing asset and for one that is no template, so callers must test the result.
engine::SceneObject* makeAsset(const std::string& path) {
    if (auto* t = dynamic_cast<engine::Template*>(AssetCache::Instance()->GetAssetSync(path).get()))
        return engine::instantiateTemplate(*t);
    return nullptr;
}

// Moves along the object's own z axis, not the world's, so the direction follows whatever the
// object is turned to. A null reference is ignored, here and in the two helpers below, so the
// shows keep running without their props.
void moveForward(const engine::Ref<engine::SceneObject>& o, float d) {
    if (o) o->transform()->translate({0, 0, d}, engine::Space::Self);
}

void moveUp(const engine::Ref<engine::SceneObject>& o, float d) {
    if (o) o->transform()->translate({0, d, 0}, engine::Space::Self);
}

void setScale(const engine::Ref<engine::SceneObject>& o, float s) {
    if (o) o->transform()->setLocalScale({s, s, s});
}

// Takes the reference itself, so that it is cleared together with the object and a second call
// does nothing.
void destroyHeld(engine::Ref<engine::SceneObject>& o) {
    if (o) engine::destroy(o.get());
    o = nullptr;
}

// The animal's yaw on its plate, in 0..360.
float plateYaw(const engine::Ref<engine::SceneObject>& plate) {
    return plate ? plate->transform()->localEulerAngles().y : 0.0f;
}

// No player counts as not playing, so a status that waits for an animation to end is not held up
// by a missing one.
bool playing(engine::ClipPlayer* ani) { return ani && ani->isPlaying(); }

// Cross-fades once to the clip; its length, 0 when it cannot play.
float performOnce(engine::ClipPlayer* ani, const std::string& clip) {
    if (!ani || !ani->crossFade(clip)) return 0;
    engine::ClipState* s = ani->state(clip);
    // With 0 returned here or above, the callers, which add 1 to the result, still hold their show
    // status for one second.
    if (!s) return 0;
    s->wrapMode = engine::WrapMode::Once;
    return s->length();
}

const std::string& animalName(int32_t animal) { return DMOQ_GameInfo::m_strAnimal[size_t(animal)]; }

}  // namespace

const std::array<engine::Vector3, 4> DMOQ_GameSpeEff::m_vecAnPosInCup = {{
    {0, 0.0182641f, 0.1000799f},
    {0, 0.0226307f, -0.100449f},
    {-0.0981481f, 0.0101279f, 0},
    {0.1013687f, 0.0223762f, 0.0016077f},
}};
// Goes index by index with the positions above: 0 and 180 belong to the places on +z and -z, 270
// and 90 to those on -x and +x.
const std::array<int32_t, 4> DMOQ_GameSpeEff::m_iAniRotInCup = {0, 180, 270, 90};

void DMOQ_GameSpeEff::SetObjActive(engine::SceneObject* obj, bool bActive) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // The flag is set on each descendant as well, so a child that was switched off by itself is
    // switched on again when its root is.
    for (int i = 0; i < t->childCount(); ++i) SetObjActive(t->getChild(i)->sceneObject(), bActive);
    obj->setActive(bActive);
}

// ---- stage ball ----

void DMOQ_GameSpeEff::ShowStageBallOpen() {
    SoundManager::getInst()->playEffect("dmoq/sounds/effect/sounds@ball_open");
    // The driver is used without a check, here and in ShowStageBallShut, so callers must have
    // passed driverGone first.
    engine::SceneObject* ball = m_pGameLogic->m_objStageBall.get();
    if (!ball) return;
    for (int i = 0; i < ball->transform()->childCount(); ++i) {
        // The player is looked for on the first child of each part. A part without that child, the
        // player or the clip is skipped and the others still move.
        engine::Transform* first = ball->transform()->getChild(i)->getChild(0);
        engine::ClipPlayer* ani = first ? first->sceneObject()->get<engine::ClipPlayer>() : nullptr;
        engine::ClipState* s = ani ? ani->state("take_001") : nullptr;
        if (!s) continue;
        s->speed = 2;
        ani->play("take_001");
        // Rewinds the clip, so the ball opens from its first frame even if an earlier run stopped
        // halfway.
        s->time = 0;
    }
}

void DMOQ_GameSpeEff::ShowStageBallShut() {
    SoundManager::getInst()->playEffect("dmoq/sounds/effect/sounds@ball_open");
    engine::SceneObject* ball = m_pGameLogic->m_objStageBall.get();
    if (!ball) return;
    for (int i = 0; i < ball->transform()->childCount(); ++i) {
        engine::Transform* first = ball->transform()->getChild(i)->getChild(0);
        engine::ClipPlayer* ani = first ? first->sceneObject()->get<engine::ClipPlayer>() : nullptr;
        engine::ClipState* s = ani ? ani->state("take_001") : nullptr;
        if (!s) continue;
        // A negative speed runs the opening clip backwards, and slower than it opened: a clip of
        // 1.2 s opens in 0.6 s and shuts in 1 s.
        s->speed = -1.2f;
        ani->play("take_001");
        // A clip that runs backwards has to start at its end; from time 0 there would be nothing
        // left to play.
        s->time = s->length();
    }
}

// ---- the won animal's ride ----

void DMOQ_GameSpeEff::turnFlyAnimal(bool positive) {
    // The step is cut to what is left, so the sum lands exactly on the needed angle and the tests
    // with >= come true. At 300 degrees per second and a step of 0.02 s, 40 degrees take six steps
    // of 6 and one of 4.
    const float left = m_fAllNeedCirAngle - m_fNeedCirAngle;
    if (left <= 0) return;
    const float d = std::min(m_fFlyCirSpeed * dt(), left);
    // Counted before the animal is looked up, so the ride still comes to its end when there is no
    // animal to turn.
    m_fNeedCirAngle += d;
    if (engine::SceneObject* a = m_pGameLogic->m_objAnimal[size_t(m_iFlyAnimalIndex)].get())
        a->transform()->rotate(engine::Vector3::up(), positive ? d : -d, engine::Space::Self);
}

void DMOQ_GameSpeEff::ShowAniFlyToMidStage(int32_t k, int32_t) {
    if (driverGone("ShowAniFlyToMidStage")) return;
    // The index is used unchecked on the driver's arrays of 24 further on, so a bad one is refused
    // here, before any field changes.
    if (k < 0 || k >= 24) {
        LogManager::getInst()->LogError("ShowAniFlyToMidStage: no plate " + std::to_string(k));
        return;
    }
    destroyHeld(m_objLift);
    m_objLift = DMOQ_ForestUIManage::AddChild(m_pGameLogic->m_objModle3D.get());
    m_iFlyAnimalIndex = k;
    m_iAnimalFlyStatus = AnimalFlyStatus::WAIT_STAGE_LIGHT;
    m_fSignTime = 0;
    m_fNeedCirAngle = 0;
    // The resting poses are saved now, before the stage clip or the turn moves anything;
    // finishFlyBack puts them back. The animal's pose is kept in local terms and the plate's in
    // world terms, and the restoring calls must match that.
    if (engine::SceneObject* a = m_pGameLogic->m_objAnimal[size_t(k)].get()) {
        m_vecAnimalIniLocPos = a->transform()->localPosition();
        m_quaAnimalLocIniRot = a->transform()->localRotation();
    }
    if (engine::SceneObject* p = m_pGameLogic->m_objSmallPlane[size_t(k)].get()) {
        m_vecPlaneIniPos = p->transform()->position();
        m_quaPlaneIniRot = p->transform()->rotation();
    }
}

bool DMOQ_GameSpeEff::UtAnimalFly() {
    if (driverGone("UtAnimalFly")) return false;
    // No ride has been chosen yet. The answer then depends on the status alone, which starts as
    // FLY_OVER_STATUS, so a script waiting here is let through.
    if (m_iFlyAnimalIndex < 0 || m_iFlyAnimalIndex >= 24) return m_iAnimalFlyStatus == AnimalFlyStatus::FLY_OVER_STATUS;
    const size_t k = size_t(m_iFlyAnimalIndex);
    engine::SceneObject* stage = m_pGameLogic->m_objXiaoWuTai[k].get();
    engine::ClipPlayer* stageAni = stage ? stage->get<engine::ClipPlayer>() : nullptr;
    switch (m_iAnimalFlyStatus) {
        case AnimalFlyStatus::WAIT_STAGE_LIGHT: {
            // UtStageLight is stepped from here, and the ride does not begin before it returns
            // true.
            if (!m_pGameLogic->UtStageLight()) break;
            m_iAnimalFlyStatus = AnimalFlyStatus::NORMAL_FLY_STATUS;
            const float y = plateYaw(m_pGameLogic->m_objSmallPlane[k]);
            // The animal turns against its plate's yaw by the shorter way, at most 180 degrees. A
            // yaw of 40 gives 40 degrees in the negative direction; a yaw of 270 gives 90 in the
            // positive one.
            m_bNeedCirReserve = y > 180;
            m_fAllNeedCirAngle = y > 180 ? 360 - y : y;
            m_fNeedCirAngle = 0;
            const float clipLength = stageAni && stageAni->clip() ? stageAni->clip()->length : 0;
            // The latest moment at which the turn could start and still end with the clip. With a
            // clip of 2 s and 90 degrees at 300 per second, that is 1.7 s from now.
            m_fSignTime = now() + clipLength - m_fAllNeedCirAngle / m_fFlyCirSpeed;
            if (engine::ClipPlayer* cam = m_pGameLogic->cameraAnimation()) cam->play("zoomin1");
            if (stageAni) {
                if (engine::ClipState* s = stageAni->state("wutai_groupmov")) {
                    // The way back leaves this clip's speed at -1, so it has to be set again for
                    // each ride out.
                    s->speed = 1;
                    stageAni->play("wutai_groupmov");
                    s->time = 0;
                }
            }
            ShowStageBallOpen();
            break;
        }
        // Both statuses share one step, so the turn begins as soon as the stage clip plays.
        // Passing m_fSignTime changes just the status, not the motion.
        case AnimalFlyStatus::NORMAL_FLY_STATUS:
        case AnimalFlyStatus::FLY_AND_CIR_STATUS: {
            // A stage without an animation does not hold the turn back.
            if (!stageAni || stageAni->isPlaying()) turnFlyAnimal(m_bNeedCirReserve);
            // The clip and the turn must both be finished, in whichever order they end, before the
            // animal performs.
            if (!playing(stageAni) && m_fNeedCirAngle >= m_fAllNeedCirAngle) {
                m_iAnimalFlyStatus = AnimalFlyStatus::ANIMAL_SHOW_STATUS;
                m_pGameLogic->StopAnimalNormaleAni(int32_t(k));
                const std::string& name = animalName(DMOQ_GameInfo::g_iAnimalTable[k]);
                // The animal performs its clip once and one second is added as a pause. If the
                // clip cannot play, that second is all that remains.
                m_fSignTime = now() + performOnce(m_pGameLogic->m_aniAnimal[k].get(), name + "_show") + 1;
                SoundManager::getInst()->playEffect("dmoq/sounds/animal/sounds@" + name);
            } else if (m_iAnimalFlyStatus == AnimalFlyStatus::NORMAL_FLY_STATUS && now() > m_fSignTime) {
                m_iAnimalFlyStatus = AnimalFlyStatus::FLY_AND_CIR_STATUS;
            }
            break;
        }
        case AnimalFlyStatus::ANIMAL_SHOW_STATUS:
            if (now() > m_fSignTime) m_iAnimalFlyStatus = AnimalFlyStatus::FLY_OVER_STATUS;
            break;
        default: break;
    }
    return m_iAnimalFlyStatus == AnimalFlyStatus::FLY_OVER_STATUS;
}

void DMOQ_GameSpeEff::ShowAnimalFlyToIniPos() {
    if (driverGone("ShowAnimalFlyToIniPos")) return;
    // Without a valid ride there is nothing to bring back, and the status is left as it was.
    if (m_iFlyAnimalIndex < 0 || m_iFlyAnimalIndex >= 24) return;
    m_iAnimalFlyStatus = AnimalFlyStatus::STAND_CIR_STATUS;
    const float y = plateYaw(m_pGameLogic->m_objSmallPlane[size_t(m_iFlyAnimalIndex)]);
    m_bNeedCirReserve = y > 180;
    // Completes the turn of the way out to a half turn, in the same direction. For a plate yaw of
    // 40 the ride out turned -40 and this adds -140; the +180 on the way back then brings the sum
    // to 0. For 270 it is +90, +90 and +180, one full circle.
    m_fAllNeedCirAngle = 180 - (y > 180 ? 360 - y : y);
    m_fSignTime = now() + m_fAllNeedCirAngle / m_fFlyCirSpeed;
    m_fNeedCirAngle = 0;
}

void DMOQ_GameSpeEff::finishFlyBack() {
    m_iAnimalFlyStatus = AnimalFlyStatus::FLY_OVER_STATUS;
    const size_t k = size_t(m_iFlyAnimalIndex);
    if (engine::SceneObject* a = m_pGameLogic->m_objAnimal[k].get()) {
        // The saved poses are set outright instead of trusting the sum of many small turns and the
        // clip's last frame, so no error builds up from ride to ride.
        a->transform()->setLocalPosition(m_vecAnimalIniLocPos);
        a->transform()->setLocalRotation(m_quaAnimalLocIniRot);
    }
    if (engine::SceneObject* p = m_pGameLogic->m_objSmallPlane[k].get())
        p->transform()->setPositionAndRotation(m_vecPlaneIniPos, m_quaPlaneIniRot);
}

bool DMOQ_GameSpeEff::UtAnimalFlyToIniPos() {
    if (driverGone("UtAnimalFlyToIniPos")) return false;
    if (m_iFlyAnimalIndex < 0 || m_iFlyAnimalIndex >= 24) return m_iAnimalFlyStatus == AnimalFlyStatus::FLY_OVER_STATUS;
    engine::SceneObject* stage = m_pGameLogic->m_objXiaoWuTai[size_t(m_iFlyAnimalIndex)].get();
    engine::ClipPlayer* stageAni = stage ? stage->get<engine::ClipPlayer>() : nullptr;
    switch (m_iAnimalFlyStatus) {
        case AnimalFlyStatus::STAND_CIR_STATUS:
            turnFlyAnimal(m_bNeedCirReserve);
            // This phase ends by the clock, not by the angle counted, so its length is the needed
            // angle divided by the turning speed: 140 degrees take about 0.47 s.
            if (now() > m_fSignTime) {
                m_iAnimalFlyStatus = AnimalFlyStatus::NORMAL_FLY_STATUS;
                m_fAllNeedCirAngle = 180;
                const float clipLength = stageAni && stageAni->clip() ? stageAni->clip()->length : 0;
                // The half turn back takes 180 / 300 = 0.6 s, so it starts that long before the
                // reversed stage clip ends.
                m_fSignTime = now() + clipLength - 180.0f / m_fFlyCirSpeed;
                if (stageAni)
                    if (engine::ClipState* s = stageAni->state("wutai_groupmov")) {
                        // Plays the ride's clip backwards; as with the ball, the time must then be
                        // set to the clip's end.
                        s->speed = -1;
                        stageAni->play("wutai_groupmov");
                        s->time = s->length();
                    }
            }
            break;
        case AnimalFlyStatus::NORMAL_FLY_STATUS:
            if (!playing(stageAni) && m_fNeedCirAngle >= m_fAllNeedCirAngle) {
                finishFlyBack();
            } else if (now() > m_fSignTime) {
                m_iAnimalFlyStatus = AnimalFlyStatus::FLY_AND_CIR_STATUS;
                // The count still holds the angle of the standing turn. Without this reset the
                // half turn would be cut short by that amount.
                m_fNeedCirAngle = 0;
                ShowStageBallShut();
            }
            break;
        case AnimalFlyStatus::FLY_AND_CIR_STATUS:
            turnFlyAnimal(true);
            // The pose is restored when the reversed clip has ended and the full half turn is
            // counted, so neither motion is broken off.
            if (!playing(stageAni) && m_fNeedCirAngle >= 180) finishFlyBack();
            break;
        default: break;
    }
    return m_iAnimalFlyStatus == AnimalFlyStatus::FLY_OVER_STATUS;
}

// ---- all of one animal ----

void DMOQ_GameSpeEff::showModel(int32_t animal) {
    m_iNowShowAnimal = animal;
    // Exactly one model is shown when the index is 0..3; any other value hides all four.
    for (int i = 0; i < 4; ++i)
        if (m_objAllAnimal[size_t(i)]) SetObjActive(m_objAllAnimal[size_t(i)].get(), i == animal);
}

void DMOQ_GameSpeEff::ShowAnimalAllEff(int32_t, int32_t iAnimalTurnGap, int32_t iPtTurnGap) {
    if (driverGone("ShowAnimalAllEff")) return;
    // The copies from an earlier show are children of the old lift and go with it. That is why the
    // loop below just clears their references.
    destroyHeld(m_objLift);
    m_objLift = DMOQ_ForestUIManage::AddChild(m_pGameLogic->m_objPtPlane.get());
    for (int i = 0; i < 4; ++i) {
        m_objAllAnimal[size_t(i)] = nullptr;
        const engine::SceneObject* original =
            m_pGameLogic->m_objAnimal[size_t(DMOQ_GameInfo::g_iAnimalIndex[size_t(i)])].get();
        if (!original) continue;
        engine::SceneObject* copy = engine::instantiate(*original, nullptr, false);
        copy->transform()->setPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        copy->setName("aniAll" + std::to_string(i));
        copy->transform()->setLocalScale({1.2f, 1.2f, 1.2f});
        copy->transform()->setParent(m_objLift->transform(), true);
        m_objAllAnimal[size_t(i)] = copy;
    }
    destroyHeld(m_objAnAllEff);
    if (engine::SceneObject* eff = makeAsset("dmoq/ui/animalalleff")) {
        if (m_pGameLogic->m_objModle3D) eff->transform()->setParent(m_pGameLogic->m_objModle3D->transform(), false);
        // Kept hidden until UtAnimalAllEff has finished lifting the model.
        eff->setActive(false);
        m_objAnAllEff = eff;
    }
    // The lift starts 0.025 back and moves 0.05 per second for 0.7 s, which is 0.035, so it ends
    // about 0.01 in front of its first place.
    m_fLiftSpeed = 0.05f;
    moveForward(m_objLift, -0.025f);
    const int32_t a = m_pGameLogic->GetNowAnimalIndex();
    // Turns the plate index into the animal standing on it. An index outside 0..23 falls back to
    // animal 0, which keeps the array accesses below in range.
    m_iNowShowAnimal = a >= 0 && a < 24 ? DMOQ_GameInfo::g_iAnimalTable[size_t(a)] : 0;
    // Chosen to fit the lift: 0.78 plus 0.6 per second for 0.7 s gives 1.2, the scale the other
    // copies already have.
    m_fAnimalAllScale = 0.78f;
    setScale(m_objAllAnimal[size_t(m_iNowShowAnimal)], m_fAnimalAllScale);
    m_iAnimlaAllStatus = AnimalAllStatus::WAIT_WALL_COLOR;
    m_fAnimalAllTime = now() + 5.6f;
    // The pointer moves 15 degrees per step, 24 steps to the circle, so 20 steps give 300 degrees.
    // ShowAnAllWhenZoomIn later uses this angle to turn the model.
    m_fAnAllCirAngle = float(iPtTurnGap) * 15;
    m_objLift->setActive(false);
    m_iAnimalTurnGap = iAnimalTurnGap;
    m_iPointerTurnGap = iPtTurnGap;
    startTurn(iPtTurnGap, iAnimalTurnGap, 2);
    // Set after startTurn so that this value stands whatever that call leaves in the field. The
    // colour and counter shows keep the same order.
    m_iRtEffType = ANIMAL_ALL_RT_EFF;
}

bool DMOQ_GameSpeEff::UtAnimalAllEff() {
    if (driverGone("UtAnimalAllEff")) return false;
    switch (m_iAnimlaAllStatus) {
        case AnimalAllStatus::WAIT_WALL_COLOR:
            if (now() > m_fAnimalAllTime) {
                m_iAnimlaAllStatus = AnimalAllStatus::LIFT_UP_STATUS;
                m_fAnimalAllTime = now() + 0.7f;
                ShowStageBallOpen();
                if (m_objLift) m_objLift->setActive(true);
                showModel(m_iNowShowAnimal);
            }
            break;
        case AnimalAllStatus::LIFT_UP_STATUS:
            moveForward(m_objLift, m_fLiftSpeed * dt());
            m_fAnimalAllScale = std::min(1.2f, m_fAnimalAllScale + 0.6f * dt());
            setScale(m_objAllAnimal[size_t(m_iNowShowAnimal)], m_fAnimalAllScale);
            if (now() > m_fAnimalAllTime) {
                m_iAnimlaAllStatus = AnimalAllStatus::TURN_WITH_PLANE;
                if (m_objAnAllEff) m_objAnAllEff->setActive(true);
            }
            break;
        case AnimalAllStatus::TURN_WITH_PLANE: break;
        // Before or after the show, the call returns here and does not step the turntable.
        default: return m_iAnimlaAllStatus == AnimalAllStatus::ANIMAL_ALL_OVER;
    }
    // The table is stepped in each active status, the waiting one too, so the lift happens while
    // the table turns. The end of the turn ends the show from whichever status it is in.
    if (!UtTurntableEff()) return false;
    m_iAnimlaAllStatus = AnimalAllStatus::ANIMAL_ALL_OVER;
    destroyHeld(m_objAnAllStar);
    if (engine::SceneObject* star = makeAsset("dmoq/ui/animalallstar")) {
        if (m_pGameLogic->m_objModle3D) star->transform()->setParent(m_pGameLogic->m_objModle3D->transform(), false);
        if (auto* ani = star->getInChildren<engine::ClipPlayer>(true)) ani->play("shangsheng");
        m_objAnAllStar = star;
    }
    if (m_objAnAllEff) m_objAnAllEff->setActive(false);
    return true;
}

void DMOQ_GameSpeEff::ShowAnAllWhenZoomIn() {
    m_iAnAllZoomInStatus = AnAllZoomInStatus::WAIT_ZOOM_IN;
    const float a = m_fAnAllCirAngle;
    // Time to turn the shorter way at 100 degrees per second: 120 degrees take 1.2 s, and 300 are
    // done as 60 the other way in 0.6 s. Angle 0 needs no time.
    m_fAnAllZoomInTime = now() + (a == 0 ? 0 : (a <= 180 ? a : 360 - a) / 100);
}

bool DMOQ_GameSpeEff::UtAnAllWhenZoomIn() {
    if (driverGone("UtAnAllWhenZoomIn")) return false;
    engine::SceneObject* model = m_objAllAnimal[size_t(m_iNowShowAnimal)].get();
    switch (m_iAnAllZoomInStatus) {
        case AnAllZoomInStatus::WAIT_ZOOM_IN: {
            if (now() < m_fAnAllZoomInTime) {
                // Must be the same 100 as in ShowAnAllWhenZoomIn, since the turn is ended by the
                // clock and no angle is counted.
                const float d = 100 * dt();
                if (model)
                    model->transform()->rotate(engine::Vector3::up(), m_fAnAllCirAngle <= 180 ? d : -d,
                                               engine::Space::Self);
                break;
            }
            engine::ClipPlayer* cam = m_pGameLogic->cameraAnimation();
            // The show also waits for the camera, so the animal does not perform while the view is
            // still moving.
            if (cam && cam->isPlaying()) break;
            m_iAnAllZoomInStatus = AnAllZoomInStatus::ANIMAL_SHOW;
            // Without a model or player the old time stays, which has already passed, so the next
            // step ends the show.
            if (engine::ClipPlayer* ani = model ? model->getInChildren<engine::ClipPlayer>(true) : nullptr)
                m_fAnAllZoomInTime = now() + performOnce(ani, animalName(m_iNowShowAnimal) + "_show") + 1;
            break;
        }
        case AnAllZoomInStatus::ANIMAL_SHOW:
            if (now() > m_fAnAllZoomInTime) {
                m_iAnAllZoomInStatus = AnAllZoomInStatus::ANIMAL_SHOW_OVER;
                if (m_objAnAllStar) m_objAnAllStar->setActive(false);
            }
            break;
        default: break;
    }
    return m_iAnAllZoomInStatus == AnAllZoomInStatus::ANIMAL_SHOW_OVER;
}

void DMOQ_GameSpeEff::ShowAnimalAllToIniPos() {
    if (driverGone("ShowAnimalAllToIniPos")) return;
    m_iAnimlaAllStatus = AnimalAllStatus::LIFT_DOWN_STATUS;
    ShowStageBallShut();
    // The same 0.7 s as on the way up. At equal speeds the lift goes back by the 0.035 it rose and
    // the scale returns from 1.2 to 0.78.
    m_fAnimalAllTime = now() + 0.7f;
}

bool DMOQ_GameSpeEff::UtAnimalAllToIniPos() {
    if (driverGone("UtAnimalAllToIniPos")) return false;
    if (m_iAnimlaAllStatus == AnimalAllStatus::LIFT_DOWN_STATUS) {
        moveForward(m_objLift, -m_fLiftSpeed * dt());
        m_fAnimalAllScale = std::max(0.0f, m_fAnimalAllScale - 0.6f * dt());
        setScale(m_objAllAnimal[size_t(m_iNowShowAnimal)], m_fAnimalAllScale);
        if (now() > m_fAnimalAllTime) {
            // Takes the four models along, since they hang under the lift; the two effects have
            // another parent and are destroyed separately.
            destroyHeld(m_objLift);
            destroyHeld(m_objAnAllEff);
            destroyHeld(m_objAnAllStar);
            m_iAnimlaAllStatus = AnimalAllStatus::ANIMAL_ALL_OVER;
        }
    }
    return m_iAnimlaAllStatus == AnimalAllStatus::ANIMAL_ALL_OVER;
}

// ---- all of one colour ----

void DMOQ_GameSpeEff::SetCupColor(int32_t c) {
    if (engine::MeshRenderer* r = m_renderCup.get())
        if (auto m = r->material())
            m->setTextureOffset(engine::propertyId("_MainTex"), DMOQ_GameLogicRunner::GetColorOffsetInFour(c));
}

void DMOQ_GameSpeEff::ShowColorAllEff(int32_t iAnimalTurnGap, int32_t iPtTurnGap) {
    if (driverGone("ShowColorAllEff")) return;
    destroyHeld(m_objLift);
    m_objLift = DMOQ_ForestUIManage::AddChild(m_pGameLogic->m_objPtPlane.get());
    // An earlier cup hung under the lift destroyed above, so its reference can simply be
    // overwritten.
    m_objCup = makeAsset("dmoq/ui/cup");
    m_renderCup = nullptr;
    if (engine::SceneObject* cup = m_objCup.get()) {
        // Turned about the world origin to the pointer's slot, 15 degrees per slot plus 90: slot 6
        // gives 180. This is done before the cup joins the lift, while it has no parent set here.
        cup->transform()->rotateAround(engine::Vector3::zero(), engine::Vector3::up(),
                                       float(m_pGameLogic->GetNowPointerIndex()) * 15 + 90);
        cup->transform()->setParent(m_objLift->transform(), true);
        for (int i = 0; i < cup->transform()->childCount(); ++i) {
            engine::Transform* c = cup->transform()->getChild(i);
            const std::string& n = c->sceneObject()->name();
            // The child's name also forms the clip's name, as in "lion_cup", so renaming one of
            // these four in the asset stops its animation.
            if (n != "lion" && n != "monkey" && n != "panda" && n != "rabbit") continue;
            engine::Transform* first = c->getChild(0);
            if (auto* ani = first ? first->sceneObject()->get<engine::ClipPlayer>() : nullptr) ani->play(n + "_cup");
        }
        m_renderCup = cup->getInChildren<engine::MeshRenderer>(true);
    }
    m_fLiftSpeed = 0.05f;
    moveForward(m_objLift, -0.025f);
    SetCupColor(m_pGameLogic->GetPtColor(m_pGameLogic->GetNowPointerIndex()));
    // Grows by 1 per second over the 0.7 s of lifting, so it reaches 1.0 just as the lift ends.
    m_fColorAllScale = 0.3f;
    setScale(m_objCup, m_fColorAllScale);
    m_iColorAllStatus = ColorAllStatus::WAIT_WALL_COLOR;
    m_fColorAllTime = now() + 5.2f;
    m_iAnimalTurnGap = iAnimalTurnGap;
    m_iPointerTurnGap = iPtTurnGap;
    startTurn(iPtTurnGap, iAnimalTurnGap, 2);
    m_iRtEffType = COLOR_ALL_EFF;
}

bool DMOQ_GameSpeEff::UtColorAllEff() {
    if (driverGone("UtColorAllEff")) return false;
    switch (m_iColorAllStatus) {
        case ColorAllStatus::WAIT_WALL_COLOR:
            // The wall colour is stepped in this status alone; it stops when the cup starts to
            // rise.
            m_pGameLogic->UtWallColor();
            if (now() > m_fColorAllTime) {
                m_iColorAllStatus = ColorAllStatus::LIFT_UP_STATUS;
                m_fColorAllTime = now() + 0.7f;
                ShowStageBallOpen();
                SoundManager::getInst()->playEffect("dmoq/sounds/effect/sounds@show_cup");
            }
            break;
        case ColorAllStatus::LIFT_UP_STATUS:
            moveForward(m_objLift, m_fLiftSpeed * dt());
            m_fColorAllScale = std::min(1.0f, m_fColorAllScale + dt());
            setScale(m_objCup, m_fColorAllScale);
            if (now() > m_fColorAllTime) {
                m_iColorAllStatus = ColorAllStatus::CAMERA_ZOOM_IN;
                // Stays 0 when there is no camera animation or its clip cannot play, and the zoom
                // status then lasts just the extra second.
                float length = 0;
                if (engine::ClipPlayer* cam = m_pGameLogic->cameraAnimation())
                    if (cam->play("zoomin2"))
                        if (engine::ClipState* s = cam->state("zoomin2")) length = s->length();
                m_fColorAllTime = now() + length + 1;
            }
            break;
        case ColorAllStatus::CAMERA_ZOOM_IN:
            if (now() > m_fColorAllTime) m_iColorAllStatus = ColorAllStatus::CIR_WITH_PTPLANE;
            break;
        case ColorAllStatus::CIR_WITH_PTPLANE: break;
        default: return m_iColorAllStatus == ColorAllStatus::COLOR_ALL_OVER;
    }
    // The turn runs through all the statuses above, and its end finishes the show even if the zoom
    // is still being waited for.
    if (UtTurntableEff()) m_iColorAllStatus = ColorAllStatus::COLOR_ALL_OVER;
    return m_iColorAllStatus == ColorAllStatus::COLOR_ALL_OVER;
}

void DMOQ_GameSpeEff::ShowColorAllToIniPos() {
    if (driverGone("ShowColorAllToIniPos")) return;
    ShowStageBallShut();
    m_iColorAllStatus = ColorAllStatus::LIFT_DOWN_STATUS;
    m_fColorAllTime = now() + 0.7f;
}

bool DMOQ_GameSpeEff::UtColorAllToIniPos() {
    if (driverGone("UtColorAllToIniPos")) return false;
    if (m_iColorAllStatus != ColorAllStatus::LIFT_DOWN_STATUS)
        return m_iColorAllStatus == ColorAllStatus::COLOR_ALL_OVER;
    // The lift may have been destroyed in the meantime, for instance by ResetGameEff. The way down
    // then counts as done.
    if (!m_objLift) {
        m_iColorAllStatus = ColorAllStatus::COLOR_ALL_OVER;
        return true;
    }
    moveForward(m_objLift, -m_fLiftSpeed * dt());
    // Shrinks by 1.2 per second for 0.7 s, from 1.0 to about 0.16, before the cup vanishes with
    // the lift.
    m_fColorAllScale = std::max(0.0f, m_fColorAllScale - 1.2f * dt());
    setScale(m_objCup, m_fColorAllScale);
    if (now() > m_fColorAllTime) {
        m_iColorAllStatus = ColorAllStatus::COLOR_ALL_OVER;
        destroyHeld(m_objLift);
        m_objCup = nullptr;
    }
    return m_iColorAllStatus == ColorAllStatus::COLOR_ALL_OVER;
}

// ---- extra turns ----

void DMOQ_GameSpeEff::ShowCounterEff(int32_t, int32_t iAnimalTurnGap, int32_t iPtTurnGap) {
    if (driverGone("ShowCounterEff")) return;
    m_fLiftSpeed = 0.05f;
    destroyHeld(m_objLift);
    m_objLift = DMOQ_ForestUIManage::AddChild(m_pGameLogic->m_objModle3D.get());
    destroyHeld(m_objCounterRoot);
    // Both references point into the root destroyed above, and must not outlast it if the new
    // asset or one of its named children is missing.
    m_objCounter = nullptr;
    m_renderCDNum = nullptr;
    if (engine::SceneObject* root = makeAsset("dmoq/ui/counter")) {
        if (m_pGameLogic->m_objModle3D) root->transform()->setParent(m_pGameLogic->m_objModle3D->transform(), false);
        m_objCounterRoot = root;
        if (engine::Transform* c = root->transform()->find("Counter")) {
            m_objCounter = c->sceneObject();
            if (engine::Transform* num = c->find("CDNum")) m_renderCDNum = num->sceneObject()->get<engine::MeshRenderer>();
        }
    }
    moveForward(m_objLift, -0.025f);
    // The counter is not a child of the lift, so it is moved beside it by the same amounts, along
    // its own y axis.
    moveUp(m_objCounterRoot, -0.025f);
    m_fCounterScale = 0.3f;
    setScale(m_objCounterRoot, m_fCounterScale);
    m_iCounterStatus = CounterStatus::WAIT_WALL_COLOR;
    // With false the status set just above is kept; true would end the show before it began.
    SetCounterNum(0, false);
    m_fChangeCDTime = now() + 5.6f;
    m_iAnimalTurnGap = iAnimalTurnGap;
    m_iPointerTurnGap = iPtTurnGap;
    startTurn(iPtTurnGap, iAnimalTurnGap, 2);
    m_iRtEffType = SHOT_EXTRA_EFF;
}

bool DMOQ_GameSpeEff::UtCounterEff() {
    if (driverGone("UtCounterEff")) return false;
    switch (m_iCounterStatus) {
        case CounterStatus::WAIT_WALL_COLOR:
            if (now() > m_fChangeCDTime) {
                m_iCounterStatus = CounterStatus::LIFT_UP_STATUS;
                m_fChangeCDTime = now() + 0.7f;
                ShowStageBallOpen();
            }
            break;
        case CounterStatus::LIFT_UP_STATUS:
            moveForward(m_objLift, m_fLiftSpeed * dt());
            moveUp(m_objCounterRoot, m_fLiftSpeed * dt());
            m_fCounterScale = std::min(1.0f, m_fCounterScale + dt());
            setScale(m_objCounterRoot, m_fCounterScale);
            if (now() > m_fChangeCDTime) {
                m_fChangeCDTime = now() + 1;
                m_iCounterStatus = CounterStatus::CHANGE_NUM_STATUS;
                if (m_objCounter && m_objCounter->get<engine::ClipPlayer>())
                    LogManager::getInst()->LogWarning("UtCounterEff:m_objCounter.animation Counter_mov");
                else
                    LogManager::getInst()->LogError("UtCounterEff:m_objCounter.animation == null");
            }
            break;
        case CounterStatus::CHANGE_NUM_STATUS: break;
        // SetCounterNum with bCountOver set brings the status to COUNT_OVER_STATUS. The call then
        // reports the end from here without stepping the turntable again.
        default: return m_iCounterStatus == CounterStatus::COUNT_OVER_STATUS;
    }
    if (UtTurntableEff()) m_iCounterStatus = CounterStatus::COUNT_OVER_STATUS;
    return m_iCounterStatus == CounterStatus::COUNT_OVER_STATUS;
}

void DMOQ_GameSpeEff::SetCounterNum(int32_t iNum, bool bCountOver) {
    if (driverGone("SetCounterNum")) return;
    if (iNum == -1) {
        // One of 1..11 other than the digit shown, each with equal chance.
        const bool shownInRange = m_iNowCounterNum >= 1 && m_iNowCounterNum <= 11;
        // Draws from ten values when the shown number is to be left out, otherwise from eleven.
        int32_t pick = 1 + m_pGameLogic->random().next(shownInRange ? 10 : 11);
        // Closes the gap at the shown number without drawing again. With 4 shown, 1 to 3 stay and
        // 4 to 10 become 5 to 11.
        if (shownInRange && pick >= m_iNowCounterNum) ++pick;
        iNum = pick;
    }
    m_iNowCounterNum = iNum;
    // The texture is read as a grid of three columns and four rows, counted from the top, for
    // numbers 0 to 11. Number 7 is in column 1 and row 2, so its offset is 1/3 across and 1 - 2 *
    // 0.25 = 0.5 up.
    if (engine::MeshRenderer* r = m_renderCDNum.get())
        if (auto m = r->material())
            m->setTextureOffset(engine::propertyId("_MainTex"),
                                {float(iNum % 3) / 3.0f, 1.0f - float(iNum / 3) * 0.25f});
    if (bCountOver) m_iCounterStatus = CounterStatus::COUNT_OVER_STATUS;
}

void DMOQ_GameSpeEff::ShowCounterToIniPos() {
    if (driverGone("ShowCounterToIniPos")) return;
    m_iCounterStatus = CounterStatus::LIFT_DOWN_STATUS;
    ShowStageBallShut();
    // Twice the time of the way up. At 0.5 per second the scale goes from 1.0 back to 0.3, while
    // the lift and the counter travel 0.07, double their rise.
    m_fChangeCDTime = now() + 1.4f;
}

bool DMOQ_GameSpeEff::UtCounterToIniPos() {
    if (driverGone("UtCounterToIniPos")) return false;
    if (m_iCounterStatus != CounterStatus::LIFT_DOWN_STATUS) return m_iCounterStatus == CounterStatus::COUNT_OVER_STATUS;
    if (!m_objLift) {
        m_iCounterStatus = CounterStatus::COUNT_OVER_STATUS;
        return true;
    }
    moveForward(m_objLift, -m_fLiftSpeed * dt());
    moveUp(m_objCounterRoot, -m_fLiftSpeed * dt());
    m_fCounterScale = std::max(0.0f, m_fCounterScale - 0.5f * dt());
    setScale(m_objCounterRoot, m_fCounterScale);
    if (now() > m_fChangeCDTime) {
        // Only the lift goes here. The counter's root is left to ResetGameEff or to the next
        // ShowCounterEff.
        destroyHeld(m_objLift);
        m_iCounterStatus = CounterStatus::COUNT_OVER_STATUS;
    }
    return m_iCounterStatus == CounterStatus::COUNT_OVER_STATUS;
}

void DMOQ_GameSpeEff::ShowPresentMoreAnShow(const std::array<int32_t, 12>&) {
    m_iPreAnShowStatus = PresentAnShowStatus::WAIT_STAGE_LIGHT;
}

bool DMOQ_GameSpeEff::UtPresentMoreAnShow() {
    if (driverGone("UtPresentMoreAnShow")) return false;
    // The driver's light step is run until it returns true; from then on the show counts as over
    // and the light is no longer stepped from here.
    if (m_iPreAnShowStatus == PresentAnShowStatus::WAIT_STAGE_LIGHT && m_pGameLogic->UtStageLight())
        m_iPreAnShowStatus = PresentAnShowStatus::ANIMAL_SHOW_OVER;
    return m_iPreAnShowStatus == PresentAnShowStatus::ANIMAL_SHOW_OVER;
}

void DMOQ_GameSpeEff::ShowCupWhenZoomIn() {
    m_iCupZoomInStatus = CupZoomInStatus::WAIT_MOMENT;
    // A plain pause of three seconds. Neither this nor UtCupWhenZoomIn touches the driver, so they
    // work without it.
    m_fCupZoomInTime = now() + 3;
}

bool DMOQ_GameSpeEff::UtCupWhenZoomIn() {
    if (m_iCupZoomInStatus == CupZoomInStatus::WAIT_MOMENT && now() > m_fCupZoomInTime)
        m_iCupZoomInStatus = CupZoomInStatus::CUP_ZOOM_IN_OVER;
    return m_iCupZoomInStatus == CupZoomInStatus::CUP_ZOOM_IN_OVER;
}

void DMOQ_GameSpeEff::ResetGameEff() {
    destroyHeld(m_objLift);
    destroyHeld(m_objAnAllEff);
    destroyHeld(m_objAnAllStar);
    if (m_objCounter) destroyHeld(m_objCounterRoot);
    m_objCounter = nullptr;
    // The cup hangs under the lift destroyed above, so clearing the reference is enough.
    m_objCup = nullptr;
    // The four main shows are marked as over, so their step methods return true at once and a
    // script waiting on one is released, provided the driver still exists.
    m_iAnimalFlyStatus = AnimalFlyStatus::FLY_OVER_STATUS;
    m_iAnimlaAllStatus = AnimalAllStatus::ANIMAL_ALL_OVER;
    m_iCounterStatus = CounterStatus::COUNT_OVER_STATUS;
    m_iColorAllStatus = ColorAllStatus::COLOR_ALL_OVER;
}
