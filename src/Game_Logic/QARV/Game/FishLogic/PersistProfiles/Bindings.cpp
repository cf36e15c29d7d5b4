/*
 * Exposes the game's configuration to scripts: plain records, the profile classes that look them
 * up, and the manager that holds the loaded result. Scripts load configuration through the static
 * LoadConfig and ParseConfig methods, passing a QARV_PersistData they created, then query the
 * static profiles or a fish profile instance. Wrappers turn missing entries into empty values and
 * pass load results through orThrow. Registration runs once and also adds the hook that clears the
 * static state behind these classes when the engine host resets.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/Bindings.h"

#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "Game_Logic/FishShared/FishProfileBinding.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LryProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_OperationProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_ShopProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_FactoryGlobalParams.h"
#include "Game_Logic/QARV/Global/Config/Data/GunCatalogueProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_WingProfiles.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

using fish_binding::need;
using fish_binding::orThrow;
using fish_binding::record;

// Runs before the profile and configuration classes are bound, so the record types that those hand
// to scripts are already registered. A new attribute type that a bound field or method returns
// belongs here as well.
void bindRecords() {
    record<QARV_ActiveSkillAttribute>("QARV_ActiveSkillAttribute");
    record<QARV_PassiveSkillAttribute>("QARV_PassiveSkillAttribute");
    record<QARV_BetAttribute>("QARV_BetAttribute");
    record<QARV_LevelAttribute>("QARV_LevelAttribute");
    record<QARV_PackageAttribute>("QARV_PackageAttribute");
    record<QARV_LevelPackAttribute>("QARV_LevelPackAttribute");
    record<QARV_LryAttribute>("QARV_LryAttribute");
    record<QARV_LryLevelAttribute>("QARV_LryLevelAttribute");
    record<QARV_VipAttribute>("QARV_VipAttribute");
    record<QARV_SysBuyAttribute>("QARV_SysBuyAttribute");
    // The dotted script name mirrors the nesting in C++. Scripts refer to these values by their
    // strings, so renaming a C++ enumerator does not rename the script's one.
    reg::Enum<QARV_ConfInfoMy::Type_Buy>("QARV_ConfInfoMy.Type_Buy")
        .value("Type_0", QARV_ConfInfoMy::Type_Buy::Type_0)
        .value("Type_1", QARV_ConfInfoMy::Type_Buy::Type_1)
        .value("Type_2", QARV_ConfInfoMy::Type_Buy::Type_2)
        .value("Type_3", QARV_ConfInfoMy::Type_Buy::Type_3);
    reg::Enum<QARV_PropType>("QARV_PropType")
        .value("Type_Common", QARV_PropType::Type_Common)
        .value("Type_Gun", QARV_PropType::Type_Gun)
        .value("Type_ForgeMaterial", QARV_PropType::Type_ForgeMaterial)
        .value("Type_CrystalEssence", QARV_PropType::Type_CrystalEssence)
        .value("Type_MatchTicket", QARV_PropType::Type_MatchTicket)
        .value("Type_FishCd", QARV_PropType::Type_FishCd);
    record<QARV_FishAttribute>("QARV_FishAttribute")
        .method("GetFishName", &QARV_FishAttribute::GetFishName)
        .method("GetHitSpeakInfo", &QARV_FishAttribute::GetHitSpeakInfo)
        .method("GetDeadSpeakInfo", &QARV_FishAttribute::GetDeadSpeakInfo)
        .method("GetNormalSpeakInfo", &QARV_FishAttribute::GetNormalSpeakInfo)
        .method("GetNotHitSpeakInfo", &QARV_FishAttribute::GetNotHitSpeakInfo);
    // Two of the methods are wrapped in lambdas that make the call without arguments. A member
    // pointer carries no default arguments and is ambiguous for an overloaded name, while a lambda
    // settles which call is meant.
    record<QARV_PropDescription>("QARV_PropDescription")
        .method("GetPropName", [](const QARV_PropDescription& d) { return d.GetPropName(); })
        .method("GetNoteByIndex", &QARV_PropDescription::GetNoteByIndex)
        .method("GetAllNote", &QARV_PropDescription::GetAllNote)
        .method("GetNote_FirstGet", [](const QARV_PropDescription& d) { return d.GetNote_FirstGet(); });
    // Only made and handed to the builders and hand-overs; its lists stay native.
    reg::Class<QARV_PersistData>("QARV_PersistData").ctor<>();
}

void bindProfiles() {
    using B = QARV_BetProfiles;
    // The static fields are bound by address, so scripts see the current contents and not a copy
    // made at registration. ParseConfig can return only true to a script; a failure has to leave
    // through orThrow. Code that calls it should therefore not expect false.
    reg::Class<B>("QARV_BetProfiles")
        .staticField("s_listBetInfo", &B::s_listBetInfo)
        .staticField("m_iUnlockNoByLevelIndex", &B::m_iUnlockNoByLevelIndex)
        .staticMethod("ParseConfig", [](QARV_PersistData* d) { orThrow(B::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, QARV_PersistData* d) {
            // Both pointers pass through need, each with its argument name, before LoadConfig
            // receives them. LoadConfig gives scripts no return value, unlike ParseConfig above.
            orThrow(B::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetUnlockBetInfo", [](int32_t i) { return B::GetUnlockBetInfo(i); })
        .staticMethod("GetUnlockLevelByBetIndex", [](int32_t i) { return B::GetUnlockLevelByBetIndex(i); })
        .staticMethod("GetBetIndexByUnlockLevel", [](int32_t l) { return B::GetBetIndexByUnlockLevel(l); })
        .staticMethod("GetBetValueByUnlockLevel", [](int32_t l) { return B::GetBetValueByUnlockLevel(l); })
        .staticMethod("GetMaxBetIndex", [] { return B::GetMaxBetIndex(); })
        .staticMethod("GetMaxBetValue", [] { return B::GetMaxBetValue(); });

    using L = QARV_LevelProfiles;
    // Experience crosses as int64_t and levels as int32_t. Narrowing the experience arguments
    // would corrupt totals above 2147483647, so keep the wide type when adding a method here.
    reg::Class<L>("QARV_LevelProfiles")
        .staticField("fishLevelConfigCount", &L::fishLevelConfigCount)
        .staticField("s_listLevelInfo", &L::s_listLevelInfo)
        .staticMethod("ParseConfig", [](QARV_PersistData* d) { orThrow(L::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("LoadConfig", [](ConfFileReader* reader, QARV_PersistData* d) {
            orThrow(L::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .staticMethod("GetUserLevel", [](int64_t e) { return L::GetUserLevel(e); })
        .staticMethod("GetLevelPercent", [](int64_t e) { return L::GetLevelPercent(e); })
        .staticMethod("GetNowExpByLevel", [](int32_t l) { return L::GetNowExpByLevel(l); })
        .staticMethod("GetTotalExpByLevel", [](int32_t l) { return L::GetTotalExpByLevel(l); })
        .staticMethod("GetLevelPercent1", [](int32_t l, int64_t e) { return L::GetLevelPercent1(l, e); });

    // The methods come from a shared template, so what scripts can call on this class is decided
    // in the shared binding header, and a change there reaches each class bound through it.
    fish_binding::lryProfiles<QARV_LryProfiles>("QARV_LryProfiles");

    // The template receives two script names, one for the active-skill constants and one for the
    // profile class itself.
    fish_binding::skillProfiles<QARV_SkillProfiles, QARV_PersistData>("QARV_SkillProfiles.ActiveSkill",
                                                                     "QARV_SkillProfiles");
    using A = QARV_SkillProfiles::ActiveSkill;
    // Uses the same script name that was passed to the shared skill binding just above, so these
    // constants join the common ones. Keep both names identical, or scripts would find the skills
    // split over two classes.
    reg::Class<A>("QARV_SkillProfiles.ActiveSkill")  // this game's further skills
        .constant("SKILL_MEDICAL", A::SKILL_MEDICAL)
        .constant("SKILL_JIJI", A::SKILL_JIJI)
        .constant("SKILL_DIZZINESS", A::SKILL_DIZZINESS)
        .constant("SKILL_LIGHT", A::SKILL_LIGHT)
        .constant("SKILL_LASER", A::SKILL_LASER)
        .constant("SKILL_FREE_TWO_SHOT", A::SKILL_FREE_TWO_SHOT)
        .constant("SKILL_FREE_VIOLENT_ONE", A::SKILL_FREE_VIOLENT_ONE)
        .constant("SKILL_SHIELD", A::SKILL_SHIELD)
        .constant("SKILL_STORM", A::SKILL_STORM);

    using F = QARV_FishProfiles;
    reg::Enum<F::FishLayer>("QARV_FishProfiles.FishLayer")
        .value("Middle", F::FishLayer::Middle)
        .value("Bottom", F::FishLayer::Bottom)
        .value("Top", F::FishLayer::Top)
        .value("None", F::FishLayer::None);
    // Unlike the bet and level profiles, most look-ups here work on an instance. A script can
    // construct one and assign it to QARV_ConfigManager.m_fishConfig, bound further down;
    // LoadConfig is static and takes no instance.
    reg::Class<F>("QARV_FishProfiles")
        .ctor<>()
        .field("EnableRoomIDMap", &F::EnableRoomIDMap)
        .staticMethod("LoadConfig", [](ConfFileReader* reader, QARV_PersistData* d) {
            orThrow(F::LoadConfig(need(reader, "reader"), need(d, "data")));
        })
        .method("ContainsFishByID", &F::ContainsFishByID)
        // A new fish of the kind registered for the type, or nil.
        .method("GetFishBaseByType", &F::GetFishBaseByType)
        .method("TryGetFishConfig", [](const F& f, int32_t id) {
            // The configuration is copied into a local that ends with the call, so a script learns
            // only whether the id has one. To read the data it has to use another method, such as
            // GetFishAttri.
            QARV_FishConfig c;
            return f.TryGetFishConfig(id, c) ? engine::Value(true) : engine::Value(false);
        })
        .method("GetAllFishConfig", &F::GetAllFishConfig)
        .method("GetFishAttri", [](const F& f, int32_t id) { return f.GetFishAttri(id); })
        .method("GetFishSwimLayer", &F::GetFishSwimLayer)
        .method("GetFishPerformLayer", &F::GetFishPerformLayer)
        .method("GetFishOldLayer", &F::GetFishOldLayer)
        .staticMethod("GetMinLayerOfFish", [] { return F::GetMinLayerOfFish(); })
        .staticMethod("GetMaxLayerOfFish", [] { return F::GetMaxLayerOfFish(); })
        .method("GetFishGoldNum", &F::GetFishGoldNum)
        .method("GetFishGoldNumWithoutTax", &F::GetFishGoldNumWithoutTax)
        .method("GetFishGoldNumInProFiles", &F::GetFishGoldNumInProFiles)
        .method("GetAverageFishGoldNum", &F::GetAverageFishGoldNum)
        .method("IfHaveMaxGoldNumInProFiles", &F::IfHaveMaxGoldNumInProFiles)
        .method("IsGroupFish", &F::IsGroupFish)
        .method("IsSpeFish", &F::IsSpeFish)
        .method("IsAwardFish", &F::IsAwardFish)
        .staticMethod("IsPveSkillSelect", [](int32_t t, int32_t s) { return F::IsPveSkillSelect(t, s); })
        .method("IsSpriteFish", &F::IsSpriteFish)
        .method("GetFishMusicSkill", &F::GetFishMusicSkill)
        .method("GetFishName", [](const F& f, int32_t type, int32_t room) {
            // A missing name becomes an empty value and not an empty string, so a script can tell
            // an unknown fish from one whose name is blank.
            auto name = f.GetFishName(type, room);
            return name ? engine::Value(*name) : engine::Value();
        });
}

// Binds the gun and wing records first, then the game data whose lists hold them, and last the
// manager through which scripts reach that data.
void bindConfig() {
    record<SpecialGunAttribute>("SpecialGunAttribute")
        .method("GetSpeGunStatus", [](const SpecialGunAttribute& g, std::string key) {
            // The look-up uses find because the gun is const here and indexing a map would insert
            // missing keys. A key without a status gives an empty value, which a script can tell
            // apart from a stored zero.
            auto it = g.m_dicSpeGunStatus.find(key);
            return it == g.m_dicSpeGunStatus.end() ? engine::Value() : engine::Value(it->second);
        });
    record<WingAttribute>("WingAttribute");
    using D = QARV_ConfGameData;
    // Returns a copy of the score table, so changes made to the result do not reach the game data.
    // The helper is captured by value in the two methods below; a reference would dangle, because
    // they are called long after bindConfig has returned.
    auto scores = [](const std::map<int32_t, std::vector<std::vector<int32_t>>>& m, int32_t key) {
        auto it = m.find(key);
        return it == m.end() ? std::vector<std::vector<int32_t>>{} : it->second;
    };
    // Fields are bound through member pointers and so belong to whichever instance the script
    // holds. The two score maps are reachable both whole, as fields, and by single key through
    // GetAllScores and GetBrakScores, which spare a script from handling the entire map.
    reg::Class<D>("QARV_ConfGameData")
        .field("m_listTips", &D::m_listTips)
        .field("m_listSpecialGunAttri", &D::m_listSpecialGunAttri)
        .field("m_listWingAttri", &D::m_listWingAttri)
        .field("m_listAllScores", &D::m_listAllScores)
        // The score tables by score key, as maps of lists of lists.
        .field("m_dicAllScores", &D::m_dicAllScores)
        .field("m_dicBrakScores", &D::m_dicBrakScores)
        .field("m_dicSitDownErrorMsg", &D::m_dicSitDownErrorMsg)
        .field("m_iCheckDownLoadTimeGap", &D::m_iCheckDownLoadTimeGap)
        .field("m_iFreeCardSplitMinGunBet", &D::m_iFreeCardSplitMinGunBet)
        .field("m_iMySelfInsuranceTime", &D::m_iMySelfInsuranceTime)
        .field("m_iOtherInsuranceTime", &D::m_iOtherInsuranceTime)
        .field("m_iChangeLobbyUI", &D::m_iChangeLobbyUI)
        // The score tables by key (an empty list for a key without one).
        .method("GetAllScores", [scores](const D& d, int32_t key) { return scores(d.m_dicAllScores, key); })
        .method("GetBrakScores", [scores](const D& d, int32_t key) { return scores(d.m_dicBrakScores, key); })
        .method("GetSitDownErrorMsg", [](const D& d, int32_t code) {
            // An unknown code gives an empty value, leaving the script to choose its own text.
            auto it = d.m_dicSitDownErrorMsg.find(code);
            return it == d.m_dicSitDownErrorMsg.end() ? engine::Value() : engine::Value(it->second);
        })
        .method("Clear", &D::Clear);
    using C = QARV_ConfigManager;
    // Assigning m_fishConfig from a script goes through SetFishConfig and not straight into the
    // static, so whatever that setter does also applies to script assignments. The profile is
    // passed as a shared pointer, which keeps it alive while either side holds it. m_fishGameData
    // has a getter only: scripts may use the object but cannot replace it.
    reg::Class<C>("QARV_ConfigManager")
        .staticMethod("loadConfig", [](std::string path, std::string second) { orThrow(C::loadConfig(path, second)); })
        .staticProp("m_fishConfig", [] { return C::m_fishConfig; },
                    [](std::shared_ptr<QARV_FishProfiles> p) { C::SetFishConfig(std::move(p)); })
        .staticProp("m_fishGameData", [] { return C::m_fishGameData; });
}

}  // namespace

void registerQARVProfileBindings() {
    // The name is the key under which this block counts as done, so it has to be unique. The reset
    // hook is added inside the same block and is therefore not added twice either.
    reg::runOnce("Game_Logic.QARV.profiles", [] {
        bindRecords();
        bindProfiles();
        bindConfig();
        // These classes keep their data in statics, which would otherwise carry one session's
        // configuration into the next. The list goes beyond the classes bound above: the
        // operation, shop, prop, special-gun and wing data are cleared too, though they have no
        // class binding here. A new profile with static state needs its own line.
        engine::EngineHost::addResetHook("QARV.profiles", [] {
            QARV_BetProfiles::Reset();
            QARV_LevelProfiles::Reset();
            QARV_LryProfiles::Reset();
            QARV_OperationProfiles::Reset();
            QARV_ShopProfiles::Reset();
            QARV_SkillProfiles::Reset();
            QARV_PropManage::Reset();
            QARV_SpecialGunProfiles::Reset();
            QARV_WingProfiles::Reset();
            QARV_ConfigManager::Reset();
            // This one is a singleton and is destroyed outright, where the others are emptied in
            // place; pointers to it must not be kept across a reset.
            SingletonRegistry::Destroy<ConfigManager>();
        });
    });
}
