/*
 * Exposes the game's configuration, screen and bet parameters, records and profile lookups to
 * scripts. registerByDataBindings is the entry point and runs three binding steps, for
 * configuration, records and profiles, then adds a reset hook. The bindings are mostly thin
 * lambdas over static C++ state, so scripts and native code work on the same values. Where a call
 * needs preparation or can fail, the lambda adds it: P::Init before parameter access, need for
 * pointer arguments and orThrow for results.
 */
#include "Game_Logic/By/Data/DataBindings.h"

#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_DataHooks.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_LevelProfiles.h"
#include "Game_Logic/By/Data/By_LryProfiles.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/FishShared/FishBindOwn.h"
#include "Game_Logic/FishShared/FishProfileBinding.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

using fish_binding::need;
using fish_binding::orThrow;
using fish_binding::own;
using fish_binding::record;

// Binds three classes: the fish configuration, the gun status constants and the parameters that
// depend on the screen. The strings are the names scripts use, so a renamed C++ member can keep
// its script name, while a changed string breaks the scripts that use it.
void bindConfig() {
    using C = By_FishConfig;
    // Room type and table number go through getter and setter functions, so they are bound as
    // properties instead of fields. isMatchRoom and isFastMatchRoom get no setter and are
    // read-only under those names; the instance fields m_bIsMatchRoom and m_bIsFastMatchRoom are
    // separate, writable entries.
    reg::Class<C>("By_FishConfig")
        .constant("g_iCuttlefish", C::g_iCuttlefish)
        .constant("g_iPufferKing", C::g_iPufferKing)
        .constant("g_iClownfish", C::g_iClownfish)
        .constant("g_iYellowBackDishFish", C::g_iYellowBackDishFish)
        .constant("g_iBigBatfish", C::g_iBigBatfish)
        .constant("g_iBigOctopus", C::g_iBigOctopus)
        .constant("g_iBigMegalodonShark", C::g_iBigMegalodonShark)
        .constant("g_iRainbowFish", C::g_iRainbowFish)
        .constant("g_iSmallFugu", C::g_iSmallFugu)
        .constant("g_iSwordFish", C::g_iSwordFish)
        .constant("g_iLegFish", C::g_iLegFish)
        .constant("g_iNumbFish", C::g_iNumbFish)
        .constant("g_iBigScreenBomb", C::g_iBigScreenBomb)
        .constant("g_iGoldDragon", C::g_iGoldDragon)
        .constant("g_iSmallHelmet", C::g_iSmallHelmet)
        .constant("g_iJellyFish", C::g_iJellyFish)
        .constant("g_iSpottedFish", C::g_iSpottedFish)
        .constant("g_iSliverDragon", C::g_iSliverDragon)
        .constant("g_iGoldOctopus", C::g_iGoldOctopus)
        .constant("g_iRedDrgon", C::g_iRedDrgon)
        .constant("g_iGoldStick", C::g_iGoldStick)
        .constant("g_iDrevak", C::g_iDrevak)
        .constant("g_iSword", C::g_iSword)
        .constant("g_iCrocodile", C::g_iCrocodile)
        .constant("g_iSeaHorse", C::g_iSeaHorse)
        .constant("g_iSeaTurtle", C::g_iSeaTurtle)
        .constant("g_iGoldDragonFish", C::g_iGoldDragonFish)
        .constant("g_iGoldChanchu", C::g_iGoldChanchu)
        .constant("g_iGoldBeetle", C::g_iGoldBeetle)
        .constant("g_iLittleGoldenShark", C::g_iLittleGoldenShark)
        .constant("g_iSmallLanternFish", C::g_iSmallLanternFish)
        .constant("g_iBigLanternFish", C::g_iBigLanternFish)
        .constant("g_iBigSeaTurtle", C::g_iBigSeaTurtle)
        .constant("g_iRedSword", C::g_iRedSword)
        .constant("g_iRedCrocodile", C::g_iRedCrocodile)
        .constant("g_iRedTuna", C::g_iRedTuna)
        .constant("g_iRedTurtle", C::g_iRedTurtle)
        .constant("g_iRedPuffer", C::g_iRedPuffer)
        .constant("g_iRedBigOctopus", C::g_iRedBigOctopus)
        .constant("g_iRedGoldOctopus", C::g_iRedGoldOctopus)
        .constant("g_iRedNationalTeasureFish", C::g_iRedNationalTeasureFish)
        .constant("g_iThroughShotFish", C::g_iThroughShotFish)
        .constant("g_iWheelFish", C::g_iWheelFish)
        .constant("g_iBonusFish", C::g_iBonusFish)
        .constant("g_iBigFlameFish", C::g_iBigFlameFish)
        .constant("g_iWhaleFish", C::g_iWhaleFish)
        .constant("g_iGoldShark", C::g_iGoldShark)
        .constant("g_iGoldOctopuss", C::g_iGoldOctopuss)
        .constant("g_iGoldCorsair", C::g_iGoldCorsair)
        .constant("g_iGoldDragons", C::g_iGoldDragons)
        .constant("g_iBucket", C::g_iBucket)
        .constant("g_iDrumF", C::g_iDrumF)
        .constant("g_iMejillon", C::g_iMejillon)
        .constant("PI", C::PI)
        .constant("FRAME_TIME", C::FRAME_TIME)
        .constant("FAST_FRAME_TIME", C::FAST_FRAME_TIME)
        .constant("m_iAwardPoolMaxValue", C::m_iAwardPoolMaxValue)
        .constant("g_iBaofuMinGoldNum", C::g_iBaofuMinGoldNum)
        .constant("g_iBaofuMinFishPointNum", C::g_iBaofuMinFishPointNum)
        .constant("g_iNBombMaxBetValue", C::g_iNBombMaxBetValue)
        .constant("g_iNBombNeedVipLev", C::g_iNBombNeedVipLev)
        .staticField("g_bLoginSuccess", &C::g_bLoginSuccess)
        .staticProp("iRoomType", [] { return C::iRoomType(); }, [](int32_t v) { C::setIRoomType(v); })
        .staticProp("iChooseTableNum", [] { return C::iChooseTableNum(); }, [](int32_t v) { C::setIChooseTableNum(v); })
        .staticProp("isMatchRoom", [] { return C::isMatchRoom(); })
        .staticProp("isFastMatchRoom", [] { return C::isFastMatchRoom(); })
        .field("m_strFishChildIp", own<C>(&C::m_strFishChildIp))
        .field("m_iFishChildPort", own<C>(&C::m_iFishChildPort))
        .field("m_strFishChildKey", own<C>(&C::m_strFishChildKey))
        .field("m_iMaxTableForOnePort", own<C>(&C::m_iMaxTableForOnePort))
        .field("m_iUdpMainPort", own<C>(&C::m_iUdpMainPort))
        .field("m_bIsMatchRoom", own<C>(&C::m_bIsMatchRoom))
        .field("m_bIsFastMatchRoom", own<C>(&C::m_bIsFastMatchRoom))
        .field("m_iShotMaxNum", own<C>(&C::m_iShotMaxNum))
        .field("m_iFireSpeed", own<C>(&C::m_iFireSpeed))
        .field("m_iFireSpeedRage", own<C>(&C::m_iFireSpeedRage))
        .field("m_fMoveSpeed", &C::m_fMoveSpeed)
        .field("m_fShotMoveMaxSpeed", &C::m_fShotMoveMaxSpeed)
        .field("m_iBuyFrenzySecondMy", &C::m_iBuyFrenzySecondMy)
        .field("m_iBuyShoutSecondMy", &C::m_iBuyShoutSecondMy)
        .method("IsFishShoal", &C::IsFishShoal)
        .staticMethod("IsGoldenFish", [](int32_t t) { return C::IsGoldenFish(t); })
        .method("IsFishBoss", &C::IsFishBoss)
        .staticMethod("IsGaintFish", [](int32_t t) { return C::IsGaintFish(t); })
        .staticMethod("IsAttackFish", [](int32_t t) { return C::IsAttackFish(t); })
        .method("NoNeedAniManageFish", &C::NoNeedAniManageFish)
        .staticMethod("IsGunBaseFish", [](int32_t t) { return C::IsGunBaseFish(t); })
        .staticMethod("IsOutAOE", [](int32_t t) { return C::IsOutAOE(t); })
        .staticMethod("IsRedPtFish", [](int32_t t) { return C::IsRedPtFish(t); })
        .staticMethod("IsSpecialFish", [](int32_t t) { return C::IsSpecialFish(t); })
        .method("IsloseToGunFish", &C::IsloseToGunFish)
        .method("IsFishGroup", &C::IsFishGroup)
        .method("IsFishEgg", &C::IsFishEgg)
        .staticMethod("IsRelatedFish", [](int32_t t) { return C::IsRelatedFish(t); })
        .method("IsCommonFishShotNet", &C::IsCommonFishShotNet)
        .method("StatusOverGun", &C::StatusOverGun)
        .method("ProcessFishAttackMusic", &C::ProcessFishAttackMusic)
        .method("GetGunStatusTurnSpeed", &C::GetGunStatusTurnSpeed)
        .method("SetFishChildInfo", own<C>(&C::SetFishChildInfo));

    using G = By_GunStatus;
    // Constants only: this binding gives scripts no constructor and no methods for the class.
    reg::Class<G>("By_GunStatus")
        .constant("GUNBASE_NORMAL_STATUS", G::GUNBASE_NORMAL_STATUS)
        .constant("GUNBASE_SPEED_STATUS", G::GUNBASE_SPEED_STATUS)
        .constant("GUNBASE_DOUBLESHOT_STATUS", G::GUNBASE_DOUBLESHOT_STATUS)
        .constant("GUNBASE_TOPSPEED_STATUS", G::GUNBASE_TOPSPEED_STATUS)
        .constant("GUNBASE_TRIBLESHOT_STATUS", G::GUNBASE_TRIBLESHOT_STATUS)
        .constant("GUNBASE_PENETRATE_STATUS", G::GUNBASE_PENETRATE_STATUS)
        .constant("GUNBASE_LOCKFISH_STATUS", G::GUNBASE_LOCKFISH_STATUS)
        .constant("GUNBASE_HIGHT_LOCKFISH_STATUS", G::GUNBASE_HIGHT_LOCKFISH_STATUS)
        .constant("GUNBASE_VIOLENT_ONE_STATUS", G::GUNBASE_VIOLENT_ONE_STATUS)
        .constant("GUNBASE_VIOLENT_TWO_STATUS", G::GUNBASE_VIOLENT_TWO_STATUS);

    // Every read and write of a screen-dependent static first takes the screen once.
    using P = By_FishParam;
    // Builds a getter and setter pair for one int32_t static. The closures outlive this call, yet
    // capturing v by reference is sound because it refers to the static itself; passing a local
    // variable here would leave them dangling.
    auto i32 = [](int32_t& v) {
        // The setter runs Init before it assigns. If a script sets w_Screen to 800 as its first
        // access, Init takes the screen first and 800 then stands; in the other order Init could
        // overwrite the script's value.
        return std::pair{[&v] { P::Init(); return v; }, [&v](int32_t n) { P::Init(); v = n; }};
    };
    // The same pair for bool statics, with the same rule that v must outlive the bindings.
    auto flag = [](bool& v) { return std::pair{[&v] { P::Init(); return v; }, [&v](bool n) { P::Init(); v = n; }}; };
    // Kept in a named variable because the helper lambdas further down go on adding properties to
    // the same class after this chain ends.
    reg::Class<P> param("By_FishParam");
    // The camera ratio is a float and the two bet limits are int64_t behind accessor functions, so
    // neither pair helper fits them and their Init calls are written out. fishConfig hands out the
    // address of the static, so a script works on the shared object and not on a copy.
    param.constant("g_iFishBoardW", P::g_iFishBoardW)
        .constant("g_iFishBoardH", P::g_iFishBoardH)
        .constant("KEY_MUSIC_ON_OFF", std::string(P::KEY_MUSIC_ON_OFF))
        .constant("KEY_QUALITY_HIGH_LOW", std::string(P::KEY_QUALITY_HIGH_LOW))
        .staticProp("fishConfig", [] { P::Init(); return &P::fishConfig; })
        .staticProp("m_fCameraRatio", [] { P::Init(); return P::m_fCameraRatio; },
                    [](float v) { P::Init(); P::m_fCameraRatio = v; })
        .staticProp("g_tsGunPos", [] {
            // Builds a fresh list of plain pointers on each read. Changing that list does not
            // change the stored gun positions; SetGunPos is the way to replace one.
            P::Init();
            std::vector<engine::Transform*> out;
            for (const auto& t : P::g_tsGunPos) out.push_back(t.get());
            return out;
        })
        .staticMethod("SetGunPos", [](int32_t i, engine::Transform* t) {
            // Seats run from 0 to 3. The check comes before the cast to size_t, since -1 would
            // otherwise become a huge index. Seat 4 throws, and the message carries the rejected
            // number.
            if (i < 0 || i > 3) throw std::out_of_range("By_FishParam.SetGunPos: seat " + std::to_string(i));
            P::Init();
            P::g_tsGunPos[static_cast<size_t>(i)] = t;
        })
        .staticProp("g_vGunPos", [] {
            // The positions are copied into a vector, so a script that edits the result leaves the
            // native values as they were.
            P::Init();
            auto a = P::g_vGunPos();
            return std::vector<engine::Vector3>(a.begin(), a.end());
        })
        .staticProp("screenRatio", [] { return P::screenRatio(); })
        .staticProp("g_iMinBetValue", [] { P::Init(); return P::g_iMinBetValue(); },
                    [](int64_t v) { P::Init(); P::setG_iMinBetValue(v); })
        .staticProp("g_iMaxBetValue", [] { P::Init(); return P::g_iMaxBetValue(); },
                    [](int64_t v) { P::Init(); P::setG_iMaxBetValue(v); })
        .staticMethod("GetBetValue", [](int32_t i) { return P::GetBetValue(i); })
        .staticMethod("GetBetIndex", [](int64_t v) { return P::GetBetIndex(v); })
        .staticMethod("getSkillIdByGunStatus", [](int32_t s) { return P::getSkillIdByGunStatus(s); });
    // Registers one int32_t static as a script property. It captures the local class builder by
    // reference, so it can be used only inside this function; the get and set closures it passes
    // on do not refer to that builder.
    auto prop32 = [&](const char* name, int32_t& v) {
        auto [get, set] = i32(v);
        param.staticProp(name, get, set);
    };
    auto propFlag = [&](const char* name, bool& v) {
        auto [get, set] = flag(v);
        param.staticProp(name, get, set);
    };
    // Not all of these values are screen sizes, but they share the helpers, so reading or writing
    // any of them also runs Init first. A new int32_t or bool static belongs in this list if it
    // needs the same treatment.
    prop32("w_Screen", P::w_Screen);
    prop32("h_Screen", P::h_Screen);
    propFlag("g_bAwardFishOn", P::g_bAwardFishOn);
    propFlag("g_bIsNewer", P::g_bIsNewer);
    propFlag("g_bIsShowMatchStart", P::g_bIsShowMatchStart);
    propFlag("g_bIsNeedFastMatchAwardTip", P::g_bIsNeedFastMatchAwardTip);
    prop32("g_iFastMatchRoomID", P::g_iFastMatchRoomID);
    prop32("g_iFastMatchRank", P::g_iFastMatchRank);
    prop32("rememberEquipFishSceneBgNum", P::rememberEquipFishSceneBgNum);
    prop32("g_iMinBetIndex", P::g_iMinBetIndex);
    prop32("g_iMaxBetIndex", P::g_iMaxBetIndex);
}

// Binds the record types that the profile lookups return. The shared record helper does the common
// part for each type and returns the class builder, which is how By_FishAttribute adds its five
// text getters on top.
void bindRecords() {
    record<By_BetAttribute>("By_BetAttribute");
    record<By_LryAttribute>("By_LryAttribute");
    record<By_ActiveSkillAttribute>("By_ActiveSkillAttribute");
    record<By_LevelAttribute>("By_LevelAttribute");
    record<By_FishAttribute>("By_FishAttribute")
        .method("GetFishName", &By_FishAttribute::GetFishName)
        .method("GetHitSpeakInfo", &By_FishAttribute::GetHitSpeakInfo)
        .method("GetDeadSpeakInfo", &By_FishAttribute::GetDeadSpeakInfo)
        .method("GetNormalSpeakInfo", &By_FishAttribute::GetNormalSpeakInfo)
        .method("GetNotHitSpeakInfo", &By_FishAttribute::GetNotHitSpeakInfo);
    // Only made and handed to the readers and hand-overs; its lists stay native.
    reg::Class<By_PersistData>("By_PersistData").ctor<>();
}

// Binds the profile classes. Their calls come in two groups: ParseConfig and LoadConfig take
// script-supplied objects and can fail, while the lookups pass plain numbers straight through to
// the static C++ functions.
void bindProfiles() {
    using B = By_BetProfiles;
    // ParseConfig returns a literal true after orThrow, so a script sees true when parsing
    // succeeded and an error when it did not; it never receives false. LoadConfig reports failure
    // the same way but returns nothing on success.
    reg::Class<B>("By_BetProfiles")
        .staticField("s_listBetInfo", &B::s_listBetInfo)
        .staticField("m_iUnlockNoByLevelIndex", &B::m_iUnlockNoByLevelIndex)
        .staticMethod("ParseConfig", [](By_PersistData* d) { orThrow(B::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, By_PersistData* d) {
            // Both pointers pass through need together with their argument names before the loader
            // gets them, which lets an error say which argument was at fault.
            orThrow(B::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetUnlockBetInfo", [](int32_t i) { return B::GetUnlockBetInfo(i); })
        .staticMethod("GetUnlockLevelByBetIndex", [](int32_t i) { return B::GetUnlockLevelByBetIndex(i); })
        .staticMethod("GetBetIndexByUnlockLevel", [](int32_t l) { return B::GetBetIndexByUnlockLevel(l); })
        .staticMethod("GetBetValueByUnlockLevel", [](int32_t l) { return B::GetBetValueByUnlockLevel(l); })
        .staticMethod("GetMaxBetIndex", [] { return B::GetMaxBetIndex(); })
        .staticMethod("GetMaxBetValue", [] { return B::GetMaxBetValue(); });

    using F = By_FishProfiles;
    // The parser is called ParseConf here, not ParseConfig as in the other profile classes, and
    // scripts have to use that spelling.
    reg::Class<F>("By_FishProfiles")
        .staticMethod("ParseConf", [](By_PersistData* d) { orThrow(F::ParseConf(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, By_PersistData* d) {
            orThrow(F::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetFishAttri", [](int32_t t) { return F::GetFishAttri(t); })
        .staticMethod("GetFishGoldNum", [](int32_t t) { return F::GetFishGoldNum(t); })
        .staticMethod("GetFishGoldNumWithoutTax", [](int32_t t) { return F::GetFishGoldNumWithoutTax(t); })
        .staticMethod("GetFishName", [](int32_t t, int32_t l) { return F::GetFishName(t, l); })
        .staticMethod("GetFishProUseAllText", [] { return F::GetFishProUseAllText(); })
        .staticMethod("GetFishShot", [](int32_t t) { return F::GetFishShot(t); })
        .staticMethod("GetFishNet", [](int32_t t) { return F::GetFishNet(t); })
        .staticMethod("GetFishMusicSkill", [](int32_t t) { return F::GetFishMusicSkill(t); })
        .staticMethod("GetFishMusicDead", [](int32_t t) {
            // The result may be empty, and a default-constructed Value then stands for "no sound".
            // It must be tested before it is dereferenced.
            auto s = F::GetFishMusicDead(t);
            return s ? engine::Value(*s) : engine::Value();
        })
        .staticMethod("GetFishHeadCodeByFishType", [](int32_t t) { return F::GetFishHeadCodeByFishType(t); })
        .staticMethod("GetFishChuansong_Scale", [](int32_t t) { return F::GetFishChuansong_Scale(t); })
        .staticMethod("GetFishChuansong_OffX", [](int32_t t) { return F::GetFishChuansong_OffX(t); });

    using L = By_LevelProfiles;
    // The two static fields are bound by address, so scripts read what the last ParseConfig left
    // there and not a copy from registration time. The experience arguments are int64_t, so
    // amounts above 2147483647 are not cut off on the way in.
    reg::Class<L>("By_LevelProfiles")
        .staticField("fishLevelConfigCount", &L::fishLevelConfigCount)
        .staticField("s_listLevelInfo", &L::s_listLevelInfo)
        .staticMethod("ParseConfig", [](By_PersistData* d) { orThrow(L::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, By_PersistData* d) {
            orThrow(L::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetUserLevel", [](int64_t e) { return L::GetUserLevel(e); })
        .staticMethod("GetLevelPercent", [](int64_t e) { return L::GetLevelPercent(e); })
        .staticMethod("GetNowExpByLevel", [](int32_t l) { return L::GetNowExpByLevel(l); })
        .staticMethod("GetTotalExpByLevel", [](int32_t l) { return L::GetTotalExpByLevel(l); })
        .staticMethod("GetLevelPercent1", [](int32_t l, int64_t e) { return L::GetLevelPercent1(l, e); });

    // Lottery and skill profiles use binding templates shared through fish_binding instead of a
    // list of lambdas, so a change to their script interface is made in the template.
    fish_binding::lryProfiles<By_LryProfiles>("By_LryProfiles");

    // The first name registers the skill ids under a dotted name inside the second, so scripts
    // reach them as By_SkillProfiles.ActiveSkill.
    fish_binding::skillProfiles<By_SkillProfiles, By_PersistData>("By_SkillProfiles.ActiveSkill", "By_SkillProfiles");
}

}  // namespace

// Has to run before any script uses these classes. The key passed to runOnce identifies this whole
// group, so it must differ from the keys of other binding groups.
void registerByDataBindings() {
    reg::runOnce("Game_Logic.By.data", [] {
        bindConfig();
        bindRecords();
        bindProfiles();
        // Added inside the same runOnce body, so the hook is registered together with the bindings
        // and not again on a repeated call. ResetAll runs when the hook fires, not here.
        engine::EngineHost::addResetHook("By.data", [] { By_DataHooks::ResetAll(); });
    });
}
