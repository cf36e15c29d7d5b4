/*
 * Exposes the profile records and five of the profile tables to scripts, and ties the clearing of
 * eight tables to the engine's reset. Registration runs once, records first and then the tables.
 * Script calls go through small lambdas that check pointer arguments and pass failed parses to
 * orThrow, then forward to the static functions of the tables. The tables are static, so scripts
 * and native code work on the same data.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileBindings.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "Game_Logic/FishShared/FishProfileBinding.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LevelProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LryProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_OperationProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ShopProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

using fish_binding::need;
using fish_binding::orThrow;
using fish_binding::record;

// These names are what scripts see, so renaming one here breaks the scripts that use it even
// though the C++ still builds.
void bindRecords() {
    record<RiZoda1_BetAttribute>("RiZoda1_BetAttribute");
    record<RiZoda1_ActiveSkillAttribute>("RiZoda1_ActiveSkillAttribute");
    record<RiZoda1_LryAttribute>("RiZoda1_LryAttribute");
    record<RiZoda1_LevelAttribute>("RiZoda1_LevelAttribute");
    // The binding returned by record is extended with the text getters; the four records above get
    // only what record itself binds.
    record<RiZoda1_FishAttribute>("RiZoda1_FishAttribute")
        .method("GetFishName", &RiZoda1_FishAttribute::GetFishName)
        .method("GetHitSpeakInfo", &RiZoda1_FishAttribute::GetHitSpeakInfo)
        .method("GetDeadSpeakInfo", &RiZoda1_FishAttribute::GetDeadSpeakInfo)
        .method("GetNormalSpeakInfo", &RiZoda1_FishAttribute::GetNormalSpeakInfo)
        .method("GetNotHitSpeakInfo", &RiZoda1_FishAttribute::GetNotHitSpeakInfo);
    // Only made and handed to the readers and tables; its lists stay native.
    reg::Class<RiZoda1_PersistData>("RiZoda1_PersistData").ctor<>();
}

// The lambdas have no written return type, so they return by value: a reference coming from a
// table would be copied on the way out, while a pointer would still point at the table's own data.
void bindProfiles() {
    using B = RiZoda1_BetProfiles;
    // Static fields are bound by address, so the binding refers to the table's own storage and not
    // to a snapshot taken at registration. ParseConfig answers true only after orThrow has let the
    // result pass; a failure does not come back as false.
    reg::Class<B>("RiZoda1_BetProfiles")
        .staticField("s_listBetInfo", &B::s_listBetInfo)
        .staticField("m_iUnlockNoByLevelIndex", &B::m_iUnlockNoByLevelIndex)
        .staticMethod("ParseConfig", [](RiZoda1_PersistData* d) { orThrow(B::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, RiZoda1_PersistData* d) {
            // Unlike ParseConfig, this gives the script no return value. C++ does not fix the
            // order of the two argument checks, so with both missing either one may be reported.
            orThrow(B::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetUnlockBetInfo", [](int32_t i) { return B::GetUnlockBetInfo(i); })
        .staticMethod("GetUnlockLevelByBetIndex", [](int32_t i) { return B::GetUnlockLevelByBetIndex(i); })
        .staticMethod("GetBetIndexByUnlockLevel", [](int32_t l) { return B::GetBetIndexByUnlockLevel(l); })
        .staticMethod("GetBetValueByUnlockLevel", [](int32_t l) { return B::GetBetValueByUnlockLevel(l); })
        .staticMethod("GetMaxBetIndex", [] { return B::GetMaxBetIndex(); })
        .staticMethod("GetMaxBetValue", [] { return B::GetMaxBetValue(); });

    using L = RiZoda1_LevelProfiles;
    // The parameter types decide what a script number becomes: experience (e) is int64_t and level
    // (l) is int32_t. Narrowing e would lose values above 2147483647. GetLevelPercent1 takes the
    // level first and the experience second.
    reg::Class<L>("RiZoda1_LevelProfiles")
        .staticField("fishLevelConfigCount", &L::fishLevelConfigCount)
        .staticField("s_listLevelInfo", &L::s_listLevelInfo)
        .staticMethod("ParseConfig", [](RiZoda1_PersistData* d) { orThrow(L::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, RiZoda1_PersistData* d) {
            orThrow(L::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetUserLevel", [](int64_t e) { return L::GetUserLevel(e); })
        .staticMethod("GetLevelPercent", [](int64_t e) { return L::GetLevelPercent(e); })
        .staticMethod("GetNowExpByLevel", [](int32_t l) { return L::GetNowExpByLevel(l); })
        .staticMethod("GetTotalExpByLevel", [](int32_t l) { return L::GetTotalExpByLevel(l); })
        .staticMethod("GetLevelPercent1", [](int32_t l, int64_t e) { return L::GetLevelPercent1(l, e); });

    // The lottery and skill tables are bound by shared templates, so a method added for one of
    // them belongs in the template and reaches its other users as well.
    fish_binding::lryProfiles<RiZoda1_LryProfiles>("RiZoda1_LryProfiles");

    // The name of the nested skill record comes first and the name of the table second; both are
    // plain strings, so swapping them would still compile.
    fish_binding::skillProfiles<RiZoda1_SkillProfiles, RiZoda1_PersistData>("RiZoda1_SkillProfiles.ActiveSkill",
                                                                           "RiZoda1_SkillProfiles");

    using F = RiZoda1_FishProfiles;
    // The parser is called ParseConf here, while the bet and level tables use ParseConfig; scripts
    // have to use the matching name for each table.
    reg::Class<F>("RiZoda1_FishProfiles")
        .staticMethod("ParseConf", [](RiZoda1_PersistData* d) { orThrow(F::ParseConf(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, RiZoda1_PersistData* d) {
            orThrow(F::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetAllFishAttri", [] { return F::GetAllFishAttri(); })
        .staticMethod("GetFishAttri", [](int32_t t) { return F::GetFishAttri(t); })
        .staticMethod("GetFishGoldNum", [](int32_t t) { return F::GetFishGoldNum(t); })
        .staticMethod("GetFishGoldNumWithoutTax", [](int32_t t) { return F::GetFishGoldNumWithoutTax(t); })
        .staticMethod("GetFishName", [](int32_t t, int32_t lang) { return F::GetFishName(t, lang); })
        .staticMethod("GetFishProUseAllText", [] { return F::GetFishProUseAllText(); })
        .staticMethod("GetFishShot", [](int32_t t) { return F::GetFishShot(t); })
        .staticMethod("GetFishNet", [](int32_t t) { return F::GetFishNet(t); })
        .staticMethod("GetFishMusicSkill", [](int32_t t) { return F::GetFishMusicSkill(t); })
        .staticMethod("GetFishMusicDead", [](int32_t t) {
            // The test asks whether there is an entry, not what it holds. A fish type without one
            // gives the script an empty Value instead of dereferencing nothing.
            auto music = F::GetFishMusicDead(t);
            return music ? engine::Value(*music) : engine::Value();
        })
        .staticMethod("GetFishHeadCodeByFishType", [](int32_t t) { return F::GetFishHeadCodeByFishType(t); })
        .staticMethod("GetFishChuansong_Scale", [](int32_t t) { return F::GetFishChuansong_Scale(t); })
        .staticMethod("GetFishChuansong_OffX", [](int32_t t) { return F::GetFishChuansong_OffX(t); });
}

}  // namespace

// The reset hook is added inside the run-once block, so calling this again adds neither a second
// set of classes nor a second hook.
void registerRiZoda1ProfileBindings() {
    reg::runOnce("Game_Logic.RIZoda1.profiles", [] {
        bindRecords();
        bindProfiles();
        // The hook also clears the operation, prop and shop tables, which have no bindings here. A
        // new profile table with static data needs its own Reset line, or its old contents outlast
        // an engine reset.
        engine::EngineHost::addResetHook("RIZoda1.profiles", [] {
            RiZoda1_BetProfiles::Reset();
            RiZoda1_FishProfiles::Reset();
            RiZoda1_LevelProfiles::Reset();
            RiZoda1_LryProfiles::Reset();
            RiZoda1_OperationProfiles::Reset();
            RiZoda1_PropManage::Reset();
            RiZoda1_ShopProfiles::Reset();
            RiZoda1_SkillProfiles::Reset();
        });
    });
}
