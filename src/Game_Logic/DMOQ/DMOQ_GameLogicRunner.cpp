/*
 * Drives a round of the stage from the engine's frame callbacks. onUpdate turns elapsed engine
 * time into whole fixed steps, and UtOneStep is a state machine over the game state and show
 * status in the shared DMOQ_GameInfo, which script setters and the steps both write. The effect
 * object does the moving: this code starts an effect, polls it once per step and changes the
 * status when it reports the end. SetSenceInfo has to bind the scene before SetBetStartInfo, which
 * restores the poses recorded there.
 */
#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"

#include <algorithm>
#include <string>

#include "Game_Logic/DMOQ/UI/DMOQ_ForestGameUI.h"
#include "PexaBase5/Loader/AssetBundleBaseLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace {

engine::SceneObject* findLogged(const std::string& path) {
    engine::SceneObject* o = engine::SceneObject::find(path);
    if (!o) LogManager::getInst()->LogError("MainLogic:" + path + " is null");
    return o;
}

bool inSlots(int32_t i) { return i >= 0 && i < DMOQ_GameLogicRunner::kSlots; }

// An entry of a script-writable per-turn array, 0 (logged) when it is not there.
int32_t turnGap(const engine::Array<int32_t>& a, int32_t t, const char* name) {
    if (t >= 0 && size_t(t) < a.size()) return a[size_t(t)];
    LogManager::getInst()->LogError(std::string("DMOQ: ") + name + " has no turn " + std::to_string(t));
    return 0;
}

}  // namespace

DMOQ_GameLogicRunner::DMOQ_GameLogicRunner() = default;
DMOQ_GameLogicRunner::~DMOQ_GameLogicRunner() = default;

DMOQ_GameLogicRunner* DMOQ_GameLogicRunner::instance() {
    if (!s_runner) s_runner = engine::SceneObject::create("DMOQ_GameLogicRunner")->add<DMOQ_GameLogicRunner>();
    return s_runner.get();
}

// The engine's unused assets, then a full collection of the scripts' state.
void DMOQ_GameLogicRunner::MemoryClear() { AssetBundleBaseLoader::CollectGarbage(true); }

void DMOQ_GameLogicRunner::onCreate() {
    // Drawn from the engine's source, so that a run with a given seed repeats
    // its stage; SetRandom replaces it.
    m_random = std::make_shared<engine::SeededRandom>(engine::Random::range(0, 1'000'000));
    m_forestGameInfo = DMOQ_GameInfo::instance();
    m_pGameSpeEff = std::make_shared<DMOQ_GameSpeEff>(this);
    m_pForestGameUI = DMOQ_ForestGameUI::instance();
    m_fUtJudgeTm = 0;
    // Counts the steps the engine clock has already passed as done; otherwise the first update
    // would run them all in one burst.
    m_iStepsDone = stepIndex();
    s_stageTime = 0;
    StartKickoutTimer();
    m_fKickoutTime = 600;
}

void DMOQ_GameLogicRunner::onUpdate() {
    // The stage clock moves once per drawn frame, before the exit check: it keeps running after
    // bExitGame is set, and all fixed steps of one frame read the same stageTime.
    s_stageTime += double(engine::Time::deltaTime());
    if (bExitGame) return;
    // The steps the engine's clock has passed since the last frame (bounded,
    // as the frame's delta is by the maximum frame time).
    const int64_t due = stepIndex();
    // A difference of whole step indices, so no remainder is lost between frames. With 25 ms
    // steps, frames at 1.010 s and 1.060 s have indices 40 and 42, so the second runs two steps; a
    // frame that crosses no step boundary runs none.
    const int64_t n = due - m_iStepsDone;
    m_iStepsDone = due;
    m_fUtJudgeTm = float(double(engine::Time::timeNs() % stepNs()) * 1e-9);
    for (int64_t i = 0; i < n; ++i) {
        UtOneStep();
        if (stepProbe) stepProbe();
    }
}

// Measures the absence in real time. A resume m_iExitGameTime seconds (8 by default) or more after
// the pause asks the scripts to quit, after onGamePause has been told.
void DMOQ_GameLogicRunner::onAppPause(bool paused) {
    if (onGamePause) onGamePause(paused);
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (paused) {
        _timerBegin = now;
    } else if (now - _timerBegin >= double(m_iExitGameTime)) {
        if (onQuitGame) onQuitGame();
    }
}

// ---- stage ----

bool DMOQ_GameLogicRunner::SetSenceInfo() {
    // Gives up at the first missing required object and leaves what was bound so far in place.
    // Scene names count from 1, the arrays from 0: Plane1 is entry 0.
    LogManager::getInst()->Log("SetSenceInfo");
    m_objModle3D = engine::SceneObject::find("3dmodel");
    for (int i = 1; i <= kSlots; ++i) {
        const size_t k = size_t(i - 1);
        const std::string plane = "PlaneGo/Plane" + std::to_string(i);
        engine::SceneObject* animal = findLogged(plane + "/xiaowutai/Animal" + std::to_string(i));
        if (!animal) return false;
        m_objAnimal[k] = animal;
        // The recorded poses are the zero position for SetBetStartInfo, so binding must happen
        // before anything on the stage has been turned. The animal's pose is local to its parent,
        // the plate's below is in world space.
        m_quaIniAnimal[k] = animal->transform()->localRotation();
        m_vecPosIniAnimal[k] = animal->transform()->localPosition();
        m_aniAnimal[k] = animal->getInChildren<engine::ClipPlayer>(true);

        engine::SceneObject* plate = findLogged(plane);
        if (!plate) return false;
        m_objSmallPlane[k] = plate;
        engine::Transform* first = plate->transform()->getChild(0);
        m_objXiaoWuTai[k] = first ? first->sceneObject() : nullptr;
        m_quaIniSPlane[k] = plate->transform()->rotation();
        m_vecPosIniSPlane[k] = plate->transform()->position();
        m_renderSmallStage[k] = plate->getInChildren<engine::MeshRenderer>(true);

        engine::SceneObject* lamp = findLogged("sq/color" + std::to_string(i) + "/zhishideng");
        if (!lamp) return false;
        m_objIndicator[k] = lamp;
        m_renderIndictor[k] = lamp->getInChildren<engine::MeshRenderer>(true);
    }
    m_objPointer = engine::SceneObject::find("3dmodel/wutai/zhizhen");
    if (!m_objPointer) {
        LogManager::getInst()->LogError("MainLogic:m_objPointer == null");
        return false;
    }
    if (auto* wall = engine::SceneObject::find("3dmodel/neiqiang1"))
        if (auto* r = wall->get<engine::MeshRenderer>()) m_matWall = r->sharedMaterial();
    m_objPtPlane = engine::SceneObject::find("3dmodel/wutai");
    if (!m_objPtPlane) {
        LogManager::getInst()->LogError("MainLogic:m_objPtPlane == null");
        return false;
    }
    m_quaIniPtPlane = m_objPtPlane->transform()->rotation();
    m_vecPosIniPtPlane = m_objPtPlane->transform()->position();
    if (auto* mid = engine::SceneObject::find("3dmodel/wutai/MidStageLight"))
        if (auto* r = mid->getInChildren<engine::MeshRenderer>(true)) m_mMidStageLight = r->sharedMaterial();
    if (!m_mMidStageLight) LogManager::getInst()->LogError("MainLogic:m_mMidStageLight == null");
    m_objGlassPlane = engine::SceneObject::find("3dmodel/wutaiboli");
    if (!m_objGlassPlane) {
        LogManager::getInst()->LogError("MainLogic:m_objGlassPlane == null");
        return false;
    }
    m_objStageBall = engine::SceneObject::find("3dmodel/wutai/Ball");
    m_objCameraFor3D = sceneObject();
    for (int k = 0; k < kSlots; ++k) ShowAnimalNormalStatus(k);
    return true;
}

// Each object first returns to its bound pose and is then turned, so repeated calls do not add up.
// An index is worth 15 degrees (360 / 24): iAnimalIndex 3 turns the ring by 45. The animals get no
// turn of their own because they hang under the plates.
void DMOQ_GameLogicRunner::SetBetStartInfo(bool bResetColor, int32_t iPointerIndex, int32_t iAnimalIndex) {
    if (bResetColor)
        for (int k = 0; k < kSlots; ++k) SetIndicatorColor(k, GetPtColor(k));
    m_forestGameInfo->m_iAnimalIndex = iAnimalIndex;
    m_forestGameInfo->m_iPointerIndex = iPointerIndex;
    const engine::Vector3 up = engine::Vector3::up();
    for (size_t k = 0; k < size_t(kSlots); ++k) {
        if (m_objAnimal[k]) {
            m_objAnimal[k]->transform()->setLocalPosition(m_vecPosIniAnimal[k]);
            m_objAnimal[k]->transform()->setLocalRotation(m_quaIniAnimal[k]);
        }
        if (m_objSmallPlane[k]) {
            engine::Transform* t = m_objSmallPlane[k]->transform();
            t->setPositionAndRotation(m_vecPosIniSPlane[k], m_quaIniSPlane[k]);
            t->rotateAround(engine::Vector3::zero(), up, float(iAnimalIndex) * 15.0f);
        }
    }
    if (m_objPtPlane) {
        engine::Transform* t = m_objPtPlane->transform();
        t->setPositionAndRotation(m_vecPosIniPtPlane, m_quaIniPtPlane);
        t->rotateAround(engine::Vector3::zero(), up, float(iPointerIndex) * 15.0f);
    }
}

// Picks one of two idle clips and sets the time at which UtOneStep calls this again. Both random
// draws happen even when the slot has no clip player, so a seed's sequence does not depend on
// which players were found.
void DMOQ_GameLogicRunner::ShowAnimalNormalStatus(int32_t i) {
    if (!inSlots(i)) {
        LogManager::getInst()->LogError("ShowAnimalNormalStatus: no animal " + std::to_string(i));
        return;
    }
    const std::string& name = DMOQ_GameInfo::m_strAnimal[size_t(DMOQ_GameInfo::g_iAnimalTable[size_t(i)])];
    const std::string clip = name + (m_random->next(2) == 0 ? "_normal_01" : "_normal_00");
    if (engine::ClipPlayer* ani = m_aniAnimal[size_t(i)].get()) {
        if (ani->crossFade(clip))
            if (engine::ClipState* s = ani->state(clip)) s->wrapMode = engine::WrapMode::Loop;
    }
    m_fAnimalenAniTime[size_t(i)] = stageTime() + double(3 + m_random->next(2));
}

// A deadline of 0 takes the animal out of UtOneStep's idle check. The clip now playing is not
// stopped, and ShowAnimalNormalStatus starts the cycle again.
void DMOQ_GameLogicRunner::StopAnimalNormaleAni(int32_t i) {
    if (inSlots(i)) m_fAnimalenAniTime[size_t(i)] = 0;
}

// ---- the fixed step ----

std::optional<int32_t> DMOQ_GameLogicRunner::roundResult(const char* who) const {
    std::optional<int32_t> r = m_forestGameInfo->LastResult();
    if (!r) LogManager::getInst()->LogError(std::string(who) + ": no result history (Init not run?)");
    return r;
}

void DMOQ_GameLogicRunner::UtOneStep() {
    DMOQ_GameInfo& info = *m_forestGameInfo;
    info.UtRoundClock(stageTime());
    const std::optional<int32_t> r = info.LastResult();
    if (info.m_iGameState == GameState::GAME_WAIT_RESULT) {
        // Polled in each step of GAME_WAIT_RESULT, but its true counts only in TURN_TABLE_STATUS,
        // so an effect that stays finished does not end the turn a second time.
        const bool done = m_pGameSpeEff->UtGameRtEff();
        if (done && info.m_iGameShowStatus == GameShowStatus::TURN_TABLE_STATUS) {
            turnEnded(roundResult("turn end"));
        } else if (info.m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_IN) {
            if (auto rr = roundResult("zoom in")) zoomInStep(*rr);
        }
        const bool turning = info.m_iGameShowStatus == GameShowStatus::TURN_TABLE_STATUS;
        if (info.m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_IN ||
            (turning && (info.m_iRtWallColor == RtShowWallColor::SHOW_WALL_FOR_MORE ||
                         info.m_iRtWallColor == RtShowWallColor::SHOW_WALL_ANIMAL_ALL)))
            UtWallColor();
        // Lights left by earlier turns go on blinking while later turns run. During the zoom-in
        // zoomInStep steps them instead, so they are not advanced twice in one step.
        if (turning && r && DMOQ_IsExtraTurnResult(*r)) UtStageLight();
    }
    if (info.m_iGameShowStatus == GameShowStatus::RT_SHOW_FADE) {
        // Set before the callback, so that a status the scripts choose inside onShowResultOver is
        // not overwritten. If they leave it alone, the block below takes the first step of the way
        // back in this same step.
        info.m_iGameShowStatus = GameShowStatus::RESET_ANIMAL_STATUS;
        if (onShowResultOver) onShowResultOver();
        if (auto rr = roundResult("show fade")) startWayBack(*rr);
    }
    if (info.m_iGameShowStatus == GameShowStatus::RESET_ANIMAL_STATUS ||
        info.m_iGameShowStatus == GameShowStatus::CHANGE_COLOR_STATUS) {
        // Without a result nothing was shown, so nothing has to come back.
        const bool back = r ? wayBackStep(*r) : true;
        if (back && info.m_iGameState == GameState::GAME_WAIT_BET)
            info.m_iGameShowStatus = GameShowStatus::CHANGE_COLOR_STATUS;
    }
    // Counts drawn frames, not steps: on every third frame each of its fixed steps changes the
    // colours, on the others none does.
    if (info.m_iGameShowStatus == GameShowStatus::CHANGE_COLOR_STATUS && stageFrames() % 3 == 0)
        UtChangeStartColor();
    if (m_objGlassPlane)
        m_objGlassPlane->transform()->rotateAround(engine::Vector3::zero(), engine::Vector3::up(),
                                                   50.0f * g_fFrameTime);
    const double now = stageTime();
    for (int k = 0; k < kSlots; ++k) {
        const double due = m_fAnimalenAniTime[size_t(k)];
        if (due > 0 && now >= due) ShowAnimalNormalStatus(k);
    }
}

// Closes one turn: moves the indices, lights the plate the pointer stopped at, then starts the
// next turn or opens the result show. With three turns, t = 0 and t = 1 start another and leave
// the status at TURN_TABLE_STATUS; t = 2 goes on to the show.
void DMOQ_GameLogicRunner::turnEnded(std::optional<int32_t> r) {
    DMOQ_GameInfo& info = *m_forestGameInfo;
    playEffect("dmoq/sounds/effect/sounds@pt_stop");
    const int32_t t = info.m_iRtTurnIndex;
    // Has to come before the plate lookup and the next ShowTurntableEff, since both read the
    // indices moved here.
    advanceIndices(turnGap(info.m_iRtPtTurnGap, t, "m_iRtPtTurnGap"),
                   turnGap(info.m_iRtAnTurnGap, t, "m_iRtAnTurnGap"));
    const int32_t k = GetPointedAnimalIndex(info.m_iAnimalIndex, info.m_iPointerIndex);
    if (t >= 0 && size_t(t) < info.m_cLastMoreAnIndex.size()) info.m_cLastMoreAnIndex[size_t(t)] = k;
    const int32_t turns = info.TurnCount();
    AddStageLight(GetPtColor(info.m_iPointerIndex), k, turns > 1);
    info.m_iRtTurnIndex = t + 1;
    const bool more = turns > 1 && t + 1 < turns;
    if (more)
        m_pGameSpeEff->ShowTurntableEff(turnGap(info.m_iRtPtTurnGap, t + 1, "m_iRtPtTurnGap"),
                                        turnGap(info.m_iRtAnTurnGap, t + 1, "m_iRtAnTurnGap"), 3);
    // For r = 22 the bound is 3, so the counter is set to 1 and 2 after the first two turns and
    // left alone after the third.
    if (r && DMOQ_IsExtraTurnResult(*r) && t + 1 < *r - 19) m_pGameSpeEff->SetCounterNum(t + 1, true);
    if (more) return;
    if (r) {
        const int32_t v = *r;
        if (DMOQ_IsNormalResult(v)) {
            // Integer division puts four neighbouring results on one wall value: v = 6 gives 2,
            // the same as v = 17 in the colour branch below.
            setRtShowWallColor(v / 4 + 1);
            m_pGameSpeEff->ShowAniFlyToMidStage(k, info.m_iPointerIndex);
        } else if (DMOQ_IsAnimalAllResult(v)) {
            m_pGameSpeEff->ShowAnAllWhenZoomIn();
            playCamera("zoomin1");
            playEffect("dmoq/sounds/woman/sounds@ani_" + std::to_string(v - 12));
        } else if (DMOQ_IsColorAllResult(v)) {
            setRtShowWallColor(v - 15);
            playEffect("dmoq/sounds/woman/sounds@color_" + std::to_string(v - 16));
        } else {
            // Entries beyond the recorded list are filled with -1, so the effect gets twelve
            // values in any case.
            std::array<int32_t, 12> plates{};
            for (size_t i = 0; i < plates.size(); ++i)
                plates[i] = i < info.m_cLastMoreAnIndex.size() ? info.m_cLastMoreAnIndex[i] : -1;
            m_pGameSpeEff->ShowPresentMoreAnShow(plates);
        }
    }
    info.m_iGameShowStatus = GameShowStatus::CAMERA_ZOOM_IN;
}

// Holds the show until the result's own effect and the camera clip have both ended, then opens the
// result panel; the status change keeps that from repeating. A colour-all result has no effect to
// poll, so only the camera holds it. For extra turns the && leaves the plate show unstepped until
// the lights report their end.
void DMOQ_GameLogicRunner::zoomInStep(int32_t r) {
    bool ready = true;
    if (DMOQ_IsNormalResult(r))
        ready = m_pGameSpeEff->UtAnimalFly();
    else if (DMOQ_IsAnimalAllResult(r))
        ready = m_pGameSpeEff->UtAnAllWhenZoomIn();
    else if (DMOQ_IsExtraTurnResult(r))
        ready = UtStageLight() && m_pGameSpeEff->UtPresentMoreAnShow();
    // A missing camera clip player counts as finished, so it cannot stall the round.
    engine::ClipPlayer* cam = cameraAnimation();
    if (!ready || (cam && cam->isPlaying())) return;
    m_forestGameInfo->m_iGameShowStatus = GameShowStatus::CAMERA_ZOOM_OUT;
    if (r <= 15)
        playCamera("zoomout1");
    else if (r <= 18)
        playCamera("zoomout2");
    playEffect("dmoq/sounds/effect/sounds@show_rt");
    DMOQ_ResultPanel* panel = m_pForestGameUI ? m_pForestGameUI->resultPanel.get() : nullptr;
    if (panel)
        panel->showResult(true);
    else
        LogManager::getInst()->LogError("DMOQ: no result panel at the result's zoom-out");
}

// Must branch the same way as wayBackStep, so that the effect started here is the one polled
// there; a new kind of result has to be added to both. The last branch takes every remaining
// value.
void DMOQ_GameLogicRunner::startWayBack(int32_t r) {
    if (DMOQ_IsNormalResult(r))
        m_pGameSpeEff->ShowAnimalFlyToIniPos();
    else if (DMOQ_IsAnimalAllResult(r))
        m_pGameSpeEff->ShowAnimalAllToIniPos();
    else if (DMOQ_IsColorAllResult(r))
        m_pGameSpeEff->ShowColorAllToIniPos();
    else
        m_pGameSpeEff->ShowCounterToIniPos();
}

bool DMOQ_GameLogicRunner::wayBackStep(int32_t r) {
    if (DMOQ_IsNormalResult(r)) return m_pGameSpeEff->UtAnimalFlyToIniPos();
    if (DMOQ_IsAnimalAllResult(r)) return m_pGameSpeEff->UtAnimalAllToIniPos();
    if (DMOQ_IsColorAllResult(r)) return m_pGameSpeEff->UtColorAllToIniPos();
    return m_pGameSpeEff->UtCounterToIniPos();
}

void DMOQ_GameLogicRunner::playEffect(const std::string& path) { SoundManager::getInst()->playEffect(path); }

void DMOQ_GameLogicRunner::playCamera(const char* clip) {
    if (engine::ClipPlayer* cam = cameraAnimation()) cam->play(clip);
}

engine::ClipPlayer* DMOQ_GameLogicRunner::cameraAnimation() const {
    return m_objCameraFor3D ? m_objCameraFor3D->get<engine::ClipPlayer>() : nullptr;
}

// ---- indices ----

int32_t DMOQ_GameLogicRunner::wrapSlot(int32_t i) { return i >= 23 ? 0 : i + 1; }

// The pointer counts down and the ring up, as they turn in opposite directions. Pointer 2 with a
// gap of 5 goes 1, 0, 23, 22, 21. A gap of 0 or less moves nothing, which matches startTurn taking
// negative steps as 0.
void DMOQ_GameLogicRunner::advanceIndices(int32_t ptGap, int32_t anGap) {
    DMOQ_GameInfo& info = *m_forestGameInfo;
    // Whole laps change nothing, so the loops run at most one lap each.
    for (int32_t i = 0; i < (ptGap > 0 ? ptGap % kSlots : 0); ++i)
        info.m_iPointerIndex = info.m_iPointerIndex <= 0 ? 23 : info.m_iPointerIndex - 1;
    for (int32_t i = 0; i < (anGap > 0 ? anGap % kSlots : 0); ++i) info.m_iAnimalIndex = wrapSlot(info.m_iAnimalIndex);
}

// Counts the slots from the ring's offset up to the pointer, because plate k stands at slot
// iAnimalIndex + k, wrapped at 24. Offset 20 and pointer 3 give 7 (21, 22, 23, 0, 1, 2, 3). If the
// pointer is not met within 24 steps, as with p = 30, the modulo returns 0.
int32_t DMOQ_GameLogicRunner::GetPointedAnimalIndex(int32_t iAnimalIndex, int32_t p) {
    int64_t a = iAnimalIndex;  // wide: script values near the int limit step without overflow
    int32_t count = 0;
    while (a != p && count < kSlots) {
        a = a == 23 ? 0 : a + 1;
        ++count;
    }
    return count % kSlots;
}

// ---- settings ----

void DMOQ_GameLogicRunner::setFrameTime(int32_t iFrame) {
    // 0 would make the step endless (1 / 0); it is refused like a negative value.
    if (iFrame <= 0) {
        if (iFrame == 0) LogManager::getInst()->LogError("setFrameTime(0) ignored");
        return;
    }
    g_fFrameTime = 1.0f / float(iFrame);
    // Step indices are in units of the step length, so the count is rebased. At 10 s, a change
    // from 40 to 50 steps per second would otherwise go from index 400 to 500 and run 100 steps in
    // the next frame.
    m_iStepsDone = stepIndex();
}

// Kept at 1 or more because stepIndex and onUpdate divide by it.
int64_t DMOQ_GameLogicRunner::stepNs() const { return std::max<int64_t>(1, engine::Time::toNs(g_fFrameTime)); }

int64_t DMOQ_GameLogicRunner::stepIndex() const { return engine::Time::timeNs() / stepNs(); }

// An out-of-range value becomes GAME_NULL, which reads back as -1; setGameShowStatus and
// setRtShowWallColor ignore such values and keep the old one.
void DMOQ_GameLogicRunner::setGameState(int32_t iState) {
    m_forestGameInfo->m_iGameState =
        iState >= 0 && iState <= 3 ? static_cast<GameState>(iState) : GameState::GAME_NULL;
}

int32_t DMOQ_GameLogicRunner::getGameState() const {
    const GameState s = m_forestGameInfo->m_iGameState;
    return s == GameState::GAME_NULL ? -1 : static_cast<int32_t>(s);
}

void DMOQ_GameLogicRunner::setGameShowStatus(int32_t v) {
    if (v >= 0 && v <= 7) m_forestGameInfo->m_iGameShowStatus = static_cast<GameShowStatus>(v);
}

int32_t DMOQ_GameLogicRunner::getGameShowStatus() const {
    const int32_t v = static_cast<int32_t>(m_forestGameInfo->m_iGameShowStatus);
    return v >= 0 && v <= 7 ? v : -1;
}

void DMOQ_GameLogicRunner::setRtShowWallColor(int32_t v) {
    if (v >= 0 && v <= 6) m_forestGameInfo->m_iRtWallColor = static_cast<RtShowWallColor>(v);
}

int32_t DMOQ_GameLogicRunner::getRtShowWallColor() const {
    const int32_t v = static_cast<int32_t>(m_forestGameInfo->m_iRtWallColor);
    return v >= 0 && v <= 6 ? v : -1;
}

// Starts the motion only; state, status and indices stay as they are. turnEnded later moves the
// indices by the per-turn arrays in DMOQ_GameInfo, so the gaps passed here have to equal the
// entries for the current turn.
void DMOQ_GameLogicRunner::setShowTurntable(int32_t iPointerTurnGap, int32_t iAnimalTurnGap, int32_t iWaitTime) {
    m_pGameSpeEff->ShowTurntableEff(iPointerTurnGap, iAnimalTurnGap, iWaitTime);
}

int32_t DMOQ_GameLogicRunner::GetNowAnimalIndex() const { return m_forestGameInfo->m_iAnimalIndex; }
int32_t DMOQ_GameLogicRunner::GetNowPointerIndex() const { return m_forestGameInfo->m_iPointerIndex; }

void DMOQ_GameLogicRunner::StartKickoutTimer() {
    _startKickoutTimer = true;
    _kickoutTimerBegin = engine::Time::realtimeSinceStartup();
}

void DMOQ_GameLogicRunner::SetQuitTimer(float) { _timerBegin = engine::Time::realtimeSinceStartupAsDouble(); }

// Only notifies the scripts; nothing on the stage is torn down here.
void DMOQ_GameLogicRunner::QuitScene() {
    if (onQuitGame) onQuitGame();
}

void DMOQ_GameLogicRunner::ClearSceneBeforeQuit() {
    if (onQuitGame) onQuitGame();
}
