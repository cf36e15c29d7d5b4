/*
 * Exposes the swatch, line-up and fish-script types and their static lookups to scripts under
 * fixed string names. Lookups that find a record hand out a copy, and lookups that find a list
 * hand out only its length, so scripts get no pointer into the loaded tables. One entry point
 * registers the asset kinds first and then the three groups of bindings.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnBindings.h"

#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineup.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatch.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Gives the script an object of its own: it stays valid after the source is cleared or reloaded,
// and writing to it does not change the source. Null stays null, which is how a failed lookup is
// passed on.
template <class T>
std::shared_ptr<T> copyOf(const T* p) {
    return p ? std::make_shared<T>(*p) : nullptr;
}

// The strings are the names scripts use, so they must keep their spelling even where it is odd;
// renaming a C++ member does not require changing them.
void bindSwatches() {
    using D = RiZoda1_FishInSwatchDef;
    reg::Class<D>("RiZoda1_FishInSwatchDef")
        .ctor<>()
        .field("iMainID", &D::iMainID)
        .field("iFishType", &D::iFishType)
        .field("iActFrame", &D::iActFrame)
        .field("iTrackOrScriptID", &D::iTrackOrScriptID)
        .field("iExistFramesOrTrack", &D::iExistFramesOrTrack);
    using U = RiZoda1_FishRandSwatchUtil;
    // The static fields are bound by address, so they refer to the live variables rather than to
    // values taken at registration. The load and clear lambdas return nothing, whatever the
    // wrapped call may return.
    reg::Class<U>("RiZoda1_FishRandSwatchUtil")
        .staticField("lastRoomType", &U::lastRoomType)
        .staticField("g_bLoadRandSwatchOk", &U::g_bLoadRandSwatchOk)
        .staticMethod("LoadAllRandSwatchData", [](int32_t room) { U::LoadAllRandSwatchData(room); })
        .staticMethod("ClearAllRandSwatchData", [] { U::ClearAllRandSwatchData(); })
        .staticMethod("CheckData", [] { U::CheckData(); })
        .staticMethod("JudgeIfHaveFish", [](int32_t swatch, int32_t mainId) {
            return copyOf(U::JudgeIfHaveFish(swatch, mainId));
        })
        .staticMethod("GetRandSwatchCount", [](int32_t swatch) {
            const auto* list = U::GetRandSwatch(swatch);
            // -1 means there is no such swatch, which keeps it apart from 0 for a swatch without
            // entries.
            return list ? static_cast<int64_t>(list->size()) : -1;
        });
    using C = RiZoda1_FishRandSwatch;
    reg::Class<C>("RiZoda1_FishRandSwatch")
        .ctor<>()
        .field("m_iNowFrmameIndex", &C::m_iNowFrmameIndex)
        .field("m_iNowSwatchID", &C::m_iNowSwatchID)
        .field("m_ivcIndexInSwatch", &C::m_ivcIndexInSwatch)
        .method("Reset", &C::Reset);
}

void bindLineups() {
    using D = RiZoda1_FishInLineupDef;
    reg::Class<D>("RiZoda1_FishInLineupDef")
        .ctor<>()
        .field("iScriptID", &D::iScriptID)
        .field("iActFrame", &D::iActFrame)
        .field("iMainID", &D::iMainID);
    using U = RiZoda1_FishLineupUtil;
    // The maximum is handed over as a constant, while the room type and load flag are bound by
    // address.
    reg::Class<U>("RiZoda1_FishLineupUtil")
        .constant("g_iMaxSwatchFishID", U::g_iMaxSwatchFishID)
        .staticField("lastRoomType", &U::lastRoomType)
        .staticField("g_bLoadLieupOk", &U::g_bLoadLieupOk)
        .staticMethod("LoadAllFishLieupData", [](int32_t room) { U::LoadAllFishLieupData(room); })
        .staticMethod("ClearAllFishLieupData", [] { U::ClearAllFishLieupData(); })
        .staticMethod("JudgeIfHaveFish", [](int32_t id, int32_t mainId) { return copyOf(U::JudgeIfHaveFish(id, mainId)); })
        .staticMethod("JudgeIfInLineUpFrame",
                      [](int32_t id, int32_t start, int32_t end) { return U::JudgeIfInLineUpFrame(id, start, end); });
    using C = RiZoda1_FishLineup;
    reg::Class<C>("RiZoda1_FishLineup")
        .ctor<>()
        .field("m_iNowFrmameIndex", &C::m_iNowFrmameIndex)
        .field("m_iNowLineupID", &C::m_iNowLineupID)
        .field("m_iNowStartFrame", &C::m_iNowStartFrame)
        .method("Reset", &C::Reset)
        .method("GetNowStartFrame", &C::GetNowStartFrame);
}

// Scripts can trigger the load and ask for a frame count, but the frames themselves are not
// exposed.
void bindScripts() {
    using U = RiZoda1_FishScriptUtil;
    reg::Class<U>("RiZoda1_FishScriptUtil")
        .staticField("g_bLoadScriptOk", &U::g_bLoadScriptOk)
        .staticMethod("LoadAllScriptData", [] { U::LoadAllScriptData(); })
        .staticMethod("GetScriptFrameCount", [](int32_t id) {
            const auto* frames = U::GetScript(id);
            // As with swatches, -1 stands for an unknown id and 0 for a script without frames.
            return frames ? static_cast<int64_t>(frames->size()) : -1;
        });
}

}  // namespace

void registerRiZoda1SpawnBindings() {
    // Stays outside the runOnce block because it has its own once guard, so calling this function
    // again does not register the kinds twice.
    rizoda1_spawn_form::RegisterKinds();
    reg::runOnce("Game_Logic.RIZoda1.Spawn", [] {
        bindSwatches();
        bindLineups();
        bindScripts();
    });
}
