/*
 * Registers four C++ types with the script engine under their own names, one binder function for
 * each. Fields are bound by member pointer, so a script write lands directly in the C++ object,
 * while a property given just a getter can be read but not assigned. Methods go through small
 * lambdas that forward to the object. The single public function runs the binders behind a
 * run-once guard, and it has to be called before scripts use these names.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/CoreBindings.h"

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// The cameras and the background container sit in engine references, so their getters hand a
// script the plain pointer, which may be null. Of the cameras only m_uiCamera has a setter; the
// gun and fish cameras, tableItem and m_bgContain are read-only here. The frame counters and
// m_bStart are plain fields that a script can overwrite while the game runs.
void bindGameContain() {
    using G = RiZoda1_GameContain;
    reg::Class<G>("RiZoda1_GameContain")
        .base<engine::Component>()
        .staticProp("Instance", [] { return G::Instance(); })
        .staticMethod("Close", [] { G::Close(); })
        .staticMethod("IsPointerOverGameObject", [] { return G::IsPointerOverGameObject(); })
        .constant("TAG", engine::Value(std::string(G::TAG)))
        .constant("ADD_BOSS_FISH", engine::Value(std::string(G::ADD_BOSS_FISH)))
        .prop("m_uiCamera", [](const G& g) { return g.m_uiCamera.get(); },
              [](G& g, engine::Camera* c) { g.m_uiCamera = c; })
        .prop("m_gunCamera", [](const G& g) { return g.m_gunCamera.get(); })
        .prop("m_fishCamera", [](const G& g) { return g.m_fishCamera.get(); })
        .prop("tableItem", [](const G& g) { return g.tableItem; })
        .prop("m_bgContain", [](const G& g) { return g.m_bgContain.get(); })
        .field("m_iLastTime", &G::m_iLastTime)
        .field("m_iFastLastTime", &G::m_iFastLastTime)
        .field("m_bStart", &G::m_bStart)
        .field("m_iThresholdFrame", &G::m_iThresholdFrame)
        .field("m_iThresholdCounter", &G::m_iThresholdCounter)
        .field("m_iNormalThresholdFrame", &G::m_iNormalThresholdFrame)
        .field("m_iNormalThresholdCounter", &G::m_iNormalThresholdCounter)
        .method("GameStart", [](G& g) { return g.GameStart(); })
        .method("SkipFrame", [](G& g, int32_t n) { g.SkipFrame(n); })
        .method("ClearFishGeneral", [](G& g) { g.ClearFishGeneral(); })
        .method("ClearShotGeneral", [](G& g) { g.ClearShotGeneral(); })
        .method("ClearNetGeneral", [](G& g) { g.ClearNetGeneral(); })
        .method("ClearFishShotGeneral", [](G& g) { g.ClearFishShotGeneral(); })
        // A script's bullet of a fish: its record fills an idle one of the queue.
        .method("AddFishShotGeneralInfo",
                [](G& g, RiZoda1_FishShotGeneralInfo r) {
                    // The script's record arrives by value and is copied into one the queue side
                    // supplies, so nothing queued points into script storage. Assigning the whole
                    // record also replaces position and targetPosition, which Rest() leaves with
                    // their last use's values.
                    std::shared_ptr<RiZoda1_FishShotGeneralInfo> queued = g.GetIdleFishShotGeneral();
                    *queued = r;
                    // Handed over after the copy, so the record is complete by the time it is
                    // queued.
                    g.AddFishShotGeneralInfo(std::move(queued));
                })
        .method("ClearPropGeneral", [](G& g) { g.ClearPropGeneral(); })
        .method("ClearSupportGeneralInfo", [](G& g) { g.ClearSupportGeneralInfo(); })
        .method("setTollgateBossState", [](G& g, int32_t s) { g.setTollgateBossState(s); })
        .method("hideAllContainBoss", [](G& g) { return g.hideAllContainBoss(); })
        .method("hideAllContainBuff", [](G& g) { return g.hideAllContainBuff(); })
        .method("FrozenTollGate", [](G& g, int32_t frames) { g.FrozenTollGate(frames); })
        .method("GetGameObject", [](G& g, std::string key) { return g.GetGameObject(key); })
        .method("ReturnGameObject", [](G& g, std::string key, engine::SceneObject* go, bool hide) {
            g.ReturnGameObject(key, go, hide);
        });
}

// A script builds this record with the default constructor, sets its fields and passes it to
// AddFishShotGeneralInfo. The enum iShotType crosses as its integer and the setter casts it back
// without a range check, so the script has to supply a number that RiZoda1_FishShotClassType
// defines.
void bindFishShotRecord() {
    using F = RiZoda1_FishShotGeneralInfo;
    reg::Class<F>("RiZoda1_FishShotGeneralInfo")
        .ctor<>()
        .field("position", &F::position)
        .field("iShotID", &F::iShotID)
        .prop("iShotType", [](const F& f) { return static_cast<int32_t>(f.iShotType); },
              [](F& f, int32_t t) { f.iShotType = static_cast<RiZoda1_FishShotClassType>(t); })
        .field("iFishType", &F::iFishType)
        .field("targetPosition", &F::targetPosition)
        .field("iMainID", &F::iMainID)
        .field("iSubID", &F::iSubID)
        .field("iTarget", &F::iTarget)
        .field("bViolent", &F::bViolent);
}

// Calls go through a reference to the base type, so an override in a derived container is what a
// script reaches. Writing vecBgPos, vecBgRot or vecBgScale moves nothing by itself: the values are
// applied when GetBossBg builds a background or InitBg places the current one again. vecBgScale is
// static, so a script's change holds for all containers, while the other two belong to one object.
// The cameras are read-only, but their placement can be changed through InitCamera and
// moveBossCamera.
void bindBackGround() {
    using B = RiZoda1_BackGroundContain;
    reg::Class<B>("RiZoda1_BackGroundContain")
        .constant("DELAY_CHANGE_TOLLGATE_WAVE_TIME", engine::Value(B::DELAY_CHANGE_TOLLGATE_WAVE_TIME))
        .constant("DELAY_CHANGE_TOLLGATE_TIME", engine::Value(B::DELAY_CHANGE_TOLLGATE_TIME))
        .constant("CHANGE_TOLLGATE_Change_Bg", engine::Value(B::CHANGE_TOLLGATE_Change_Bg))
        .constant("CHANGE_TOLLGATE_END_TIME", engine::Value(B::CHANGE_TOLLGATE_END_TIME))
        .field("m_waveStartPos", &B::m_waveStartPos)
        .field("m_restFishCameraRect", &B::m_restFishCameraRect)
        .field("vecBgPos", &B::vecBgPos)
        .field("vecBgRot", &B::vecBgRot)
        .staticField("vecBgScale", &B::vecBgScale)
        .field("vecCameraPos", &B::vecCameraPos)
        .field("vecCameraRotX", &B::vecCameraRotX)
        .field("fCameraView", &B::fCameraView)
        .field("m_iFishBossNum", &B::m_iFishBossNum)
        .field("m_iUtCount", &B::m_iUtCount)
        .field("m_bStart", &B::m_bStart)
        .field("curBgNum", &B::curBgNum)
        .field("m_strPath", &B::m_strPath)
        .prop("fishMainCamera", [](const B& b) { return b.fishMainCamera.get(); })
        .prop("threeCamera", [](const B& b) { return b.threeCamera.get(); })
        .prop("fourCamera", [](const B& b) { return b.fourCamera.get(); })
        .prop("fiveCamera", [](const B& b) { return b.fiveCamera.get(); })
        .prop("fishBossCamera", [](const B& b) { return b.fishBossCamera.get(); })
        .prop("fishGunCamera", [](const B& b) { return b.fishGunCamera.get(); })
        .method("InitCamera", [](B& b, engine::Camera* c, engine::Vector3 p, engine::Quaternion r, float fov) {
            // A null camera is accepted here, because InitCamera returns at once for it.
            b.InitCamera(c, p, r, fov);
        })
        .method("moveBossCamera", [](B& b, float x, float y, float z) { b.moveBossCamera(x, y, z); })
        .method("AdjustCameraBg", [](B& b) { b.AdjustCameraBg(); })
        .method("FirstBG", [](B& b) { b.FirstBG(); })
        .method("FirstBG2", [](B& b) { b.FirstBG2(); })
        .method("SetBG2State", [](B& b, bool boss) { b.SetBG2State(boss); })
        .method("SetBossBGMove", [](B& b, float x, float y, float z) { b.SetBossBGMove(x, y, z); })
        .method("SetBossBGScale", [](B& b, float s) { b.SetBossBGScale(s); })
        .method("SetBossBgRotation", [](B& b, float a) { b.SetBossBgRotation(a); })
        .method("InitBg", [](B& b) { b.InitBg(); })
        .method("FishBossAppear", [](B& b) { b.FishBossAppear(); })
        .method("FishBossDisAppear", [](B& b) { b.FishBossDisAppear(); })
        .method("PlayScreenFreeze", [](B& b, int32_t frames) { b.PlayScreenFreeze(frames); })
        .method("StopScreenFreeze", [](B& b) { b.StopScreenFreeze(); })
        .method("ReadyChangeTollGate", [](B& b) { b.ReadyChangeTollGate(); });
}

// Everything here is static, so a script needs no instance. The screen sizes, the screen ratio and
// the two bet values are functions in C++ that look like properties to a script: each read calls
// the function, and a write to a bet value goes through its set function instead of touching a
// variable.
void bindFishParam() {
    using P = RiZoda1_FishParam;
    reg::Class<P>("RiZoda1_FishParam")
        .staticField("m_fCameraRatio", &P::m_fCameraRatio)
        .staticProp("w_Screen", [] { return P::w_Screen(); })
        .staticProp("h_Screen", [] { return P::h_Screen(); })
        .constant("g_iFishBoardW", engine::Value(P::g_iFishBoardW))
        .constant("g_iFishBoardH", engine::Value(P::g_iFishBoardH))
        .constant("g_iDefaultShowFish", engine::Value(P::g_iDefaultShowFish))
        .constant("KEY_MUSIC_ON_OFF", engine::Value(std::string(P::KEY_MUSIC_ON_OFF)))
        .constant("KEY_QUALITY_HIGH_LOW", engine::Value(std::string(P::KEY_QUALITY_HIGH_LOW)))
        .staticField("g_bAwardFishOn", &P::g_bAwardFishOn)
        .staticField("g_bIsNewer", &P::g_bIsNewer)
        .staticField("g_bIsShowMatchStart", &P::g_bIsShowMatchStart)
        .staticField("g_bIsNeedFastMatchAwardTip", &P::g_bIsNeedFastMatchAwardTip)
        .staticField("g_iFastMatchRoomID", &P::g_iFastMatchRoomID)
        .staticField("g_iFastMatchRank", &P::g_iFastMatchRank)
        .staticField("rememberEquipFishSceneBgNum", &P::rememberEquipFishSceneBgNum)
        .staticField("g_iMinBetIndex", &P::g_iMinBetIndex)
        .staticField("g_iMaxBetIndex", &P::g_iMaxBetIndex)
        .staticProp("g_iMinBetValue", [] { return P::g_iMinBetValue(); }, [](int64_t v) { P::set_g_iMinBetValue(v); })
        .staticProp("g_iMaxBetValue", [] { return P::g_iMaxBetValue(); }, [](int64_t v) { P::set_g_iMaxBetValue(v); })
        .staticProp("screenRatio", [] { return P::screenRatio(); })
        .staticMethod("SetGunPos", [](int32_t seat, engine::Transform* t) {
            // Seats run from 0 to 3 and a call for another seat is ignored. The range is tested on
            // the signed number before the cast, since -1 as size_t would turn into a huge index.
            if (seat >= 0 && seat < 4) P::g_tsGunPos[static_cast<size_t>(seat)] = t;
        })
        .staticMethod("GetGunPos", [](int32_t seat) {
            // A seat outside 0 to 3 gets a default vector, so GetGunPos(4) answers without
            // indexing the table.
            return seat >= 0 && seat < 4 ? P::g_vGunPos()[static_cast<size_t>(seat)] : engine::Vector3{};
        })
        .staticMethod("GetOldFishId", [](int32_t t) { return P::GetOldFishId(t); })
        .staticMethod("GetBetValue", [](int32_t i) { return P::GetBetValue(i); })
        .staticMethod("GetBetIndex", [](int64_t v) { return P::GetBetIndex(v); })
        .staticMethod("getSkillIdByGunStatus", [](int32_t s) { return P::getSkillIdByGunStatus(s); });
}

}  // namespace

// May be called more than once: the key given to runOnce identifies this set of bindings, and
// later calls with the same key do nothing. A new binder for the table core belongs inside this
// lambda.
void registerRiZoda1TableCoreBindings() {
    reg::runOnce("Game_Logic.RIZoda1.TableCore", [] {
        // The record type is registered first, ahead of the container method that takes it by
        // value.
        bindFishShotRecord();
        bindGameContain();
        bindBackGround();
        bindFishParam();
    });
}
