/*
 * Publishes the spawning data to the scripts under fixed names. The table helpers show mostly load
 * flags and a few lookups, while QARV_SpeCreateInfo is the one class bound with a constructor, so
 * scripts can build and fill it. The strings are what scripts refer to, so renaming a C++ member
 * leaves scripts working as long as its string stays.
 */
#include "Game_Logic/QARV/Game/FishLogic/TollGate/SpawnBindings.h"

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerQARVSpawningBindings() {
    // The point's coordinates and angle are bound as fields, by member pointer.
    reg::Class<QARV_TrackPointDef>("QARV_TrackPointDef")
        .field("fX", &QARV_TrackPointDef::fX)
        .field("fY", &QARV_TrackPointDef::fY)
        .field("fZ", &QARV_TrackPointDef::fZ)
        .field("dAngleValue", &QARV_TrackPointDef::dAngleValue)
        .method("ToString", &QARV_TrackPointDef::ToString);
    // Bound without a constructor or fields: scripts work with a track through these four methods.
    reg::Class<QARV_FishTrack>("QARV_FishTrack")
        .method("Reset", &QARV_FishTrack::Reset)
        .method("GetTrackID", &QARV_FishTrack::GetTrackID)
        .method("GetTrackPointSize", &QARV_FishTrack::GetTrackPointSize)
        .method("GetTrackPointByIndex", &QARV_FishTrack::GetTrackPointByIndex);
    // The flag is given as a lambda that reads it when called, so it is not frozen at its value
    // during registration. The other load flags below follow the same pattern.
    reg::Class<QARV_FishTrackUtil>("QARV_FishTrackUtil")
        .staticMethod("IsAlreadyLoaded", [] { return QARV_FishTrackUtil::IsAlreadyLoaded(); })
        .staticProp("g_bLoadTrackOk", [] { return QARV_FishTrackUtil::g_bLoadTrackOk; });
    // The cast in GetScriptIdContainsFishType hands scripts a plain integer, whatever type the
    // helper returns.
    reg::Class<QARV_FishScriptUtil>("QARV_FishScriptUtil")
        .staticMethod("WhetherHaveScript", [](int32_t id) { return QARV_FishScriptUtil::WhetherHaveScript(id); })
        .staticMethod("GetScriptIdContainsFishType",
                      [](int32_t id) { return static_cast<int32_t>(QARV_FishScriptUtil::GetScriptIdContainsFishType(id)); })
        .staticProp("g_bLoadScriptOk", [] { return QARV_FishScriptUtil::g_bLoadScriptOk; });
    reg::Class<QARV_FishLineupUtil>("QARV_FishLineupUtil")
        .staticMethod("JudgeIfInLineUpFrame", [](int32_t id, int32_t s, int32_t e) {
            // The three integers are passed on in the same order: the id, then the two frame
            // arguments.
            return QARV_FishLineupUtil::JudgeIfInLineUpFrame(id, s, e);
        })
        .staticProp("g_bLoadLieupOk", [] { return QARV_FishLineupUtil::g_bLoadLieupOk; });
    reg::Class<QARV_FishRandSwatchUtil>("QARV_FishRandSwatchUtil")
        .staticProp("g_bLoadRandSwatchOk", [] { return QARV_FishRandSwatchUtil::g_bLoadRandSwatchOk; });
    // Scripts can follow the chain of gates and see whether it is loaded. GetNextTollGateID yields
    // 0 for an unknown id, so a script should test for that before using the result as a gate.
    reg::Class<QARV_FishTollGateUtil>("QARV_FishTollGateUtil")
        .staticMethod("GetNextTollGateID", [](int32_t id) { return QARV_FishTollGateUtil::GetNextTollGateID(id); })
        .staticProp("g_bLoadTollGateOk", [] { return QARV_FishTollGateUtil::g_bLoadTollGateOk; });

    using S = QARV_SpeCreateInfo;
    // A new object starts with zero in each field, so a script sets only what differs. iFishType
    // 100 marks a fish group.
    reg::Class<S>("QARV_SpeCreateInfo")
        .ctor<>()
        .field("iFishType", &S::iFishType)
        .field("iMainID", &S::iMainID)
        .field("iCreateFrame", &S::iCreateFrame)
        .field("iTrackOrScript", &S::iTrackOrScript)
        .field("iMultiFlag", &S::iMultiFlag)
        .field("iNowFrameIndex", &S::iNowFrameIndex)
        .field("iCurDelayTime", &S::iCurDelayTime)
        .field("iExtraInfo", &S::iExtraInfo)
        .field("iSourcePos", &S::iSourcePos);
    // The toll gate itself is reached through the handlers, not the scripts: it
    // owns its groups and cannot be copied into a script value.
}
