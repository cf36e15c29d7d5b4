// The script surface of QARV_GameGlobalParam: fish kinds, room kinds and the fish predicates.
#include "Game_Logic/QARV/BindingUnits.h"

#include <string>

#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace qarv_bindings {

// Works in three passes over one class: first the fields and constants, then a table of simple
// predicates in a loop, and last the methods whose form does not fit that table. The enum is
// registered separately beforehand. Put a new member in the pass that suits its signature and
// whether it needs an object.
void bindFishTypes() {
    using G = QARV_GameGlobalParam;
    // Each string repeats its enumerator exactly, including the spelling of UNKONWN, because
    // scripts look the value up by that text. If an enumerator is renamed in C++, keep the string,
    // or scripts that use it stop finding it. A new enumerator stays invisible to scripts until it
    // gets a line here.
    reg::Enum<G::FishKind>("QARV_GameGlobalParam.FishKind")
        .value("UNKONWN", G::FishKind::UNKONWN)
        .value("COMMON_NORMAL", G::FishKind::COMMON_NORMAL)
        .value("COMMON_SPECIAL", G::FishKind::COMMON_SPECIAL)
        .value("COMMON_BOSS", G::FishKind::COMMON_BOSS)
        .value("DAN_DAN", G::FishKind::DAN_DAN)
        .value("PLANE", G::FishKind::PLANE)
        .value("HEAVEN_PALACE", G::FishKind::HEAVEN_PALACE)
        .value("FOREST", G::FishKind::FOREST)
        .value("RUIN_PALACE", G::FishKind::RUIN_PALACE)
        .value("PARTY", G::FishKind::PARTY)
        .value("RONGYAN", G::FishKind::RONGYAN)
        .value("MACHINE", G::FishKind::MACHINE)
        .value("MIJING", G::FishKind::MIJING)
        .value("WATER_MARGIN", G::FishKind::WATER_MARGIN)
        .value("PANDA", G::FishKind::PANDA)
        .value("RPG_QUNDAO", G::FishKind::RPG_QUNDAO);
    // The registration is kept in a variable because it cannot be one unbroken chain: the loop
    // over the predicate table comes in the middle, and the calls after it have to add to the same
    // class.
    auto cls = reg::Class<G>("QARV_GameGlobalParam");
    // field binds a member that each object holds for itself, staticField binds one shared
    // variable, and constant hands over the value as it is at registration. Similar names can mean
    // different storage: iRoomType belongs to an object while m_iRoomType is shared, and
    // m_iFireSpeed here is separate from the static of that name in QARV_FishParam.
    // FISH_SCALE_BASE is a shared variable, whereas FISH_SCALE and FISH_SCALE_DEFAULT are
    // constants. Before moving an entry from one kind to another, check whether scripts write to
    // it or reach it through an object.
    cls.base<QARV_FactoryGlobalParams>()
        .ctor<>()
        .field("m_iFireSpeed", &G::m_iFireSpeed)
        .field("m_iFireSpeedRage", &G::m_iFireSpeedRage)
        .field("m_fMoveSpeed", &G::m_fMoveSpeed)
        .field("m_fShotMoveMaxSpeed", &G::m_fShotMoveMaxSpeed)
        .field("m_strFishChildIp", &G::m_strFishChildIp)
        .field("m_iFishChildPort", &G::m_iFishChildPort)
        .field("m_strFishChildKey", &G::m_strFishChildKey)
        .field("m_iMaxTableForOnePort", &G::m_iMaxTableForOnePort)
        .field("m_iUdpMainPort", &G::m_iUdpMainPort)
        .field("m_iNoFireLimtTime", &G::m_iNoFireLimtTime)
        .field("m_strFishChildIntranetIp", &G::m_strFishChildIntranetIp)
        .field("m_iFishChildIntranetPort", &G::m_iFishChildIntranetPort)
        .field("m_iShotMaxNum", &G::m_iShotMaxNum)
        .field("m_iPowerMaxNum", &G::m_iPowerMaxNum)
        .field("m_iBuyFrenzySecondMoney", &G::m_iBuyFrenzySecondMoney)
        .field("m_iBuyShoutSecondMoney", &G::m_iBuyShoutSecondMoney)
        .field("m_iNewTaskBeginMonth", &G::m_iNewTaskBeginMonth)
        .field("m_iNewTaskBeginDay", &G::m_iNewTaskBeginDay)
        .field("m_iNewTaskEndMonth", &G::m_iNewTaskEndMonth)
        .field("m_iNewTaskEndDay", &G::m_iNewTaskEndDay)
        .field("m_bIfCanUseObj", &G::m_bIfCanUseObj)
        .field("shotRobotFishBet", &G::shotRobotFishBet)
        .field("robotFishMainID", &G::robotFishMainID)
        .field("m_bIsPreloadingModel", &G::m_bIsPreloadingModel)
        .field("iRoomType", &G::iRoomType)
        .staticField("CLIENT_BET", &G::CLIENT_BET)
        .staticField("g_iBaofuMinGoldNum", &G::g_iBaofuMinGoldNum)
        .staticField("FISH_SCALE_BASE", &G::FISH_SCALE_BASE)
        .staticField("m_iRoomType", &G::m_iRoomType)
        .staticField("s_vecOutScreen", &G::s_vecOutScreen)
        .staticField("g_bLoginSuccess", &G::g_bLoginSuccess)
        .staticField("s_iShotIdentifyNum", &G::s_iShotIdentifyNum)
        .constant("FRAME_TIME", G::FRAME_TIME)
        .constant("FAST_FRAME_TIME", G::FAST_FRAME_TIME)
        .constant("FRAME_PER_SECOND", G::FRAME_PER_SECOND)
        .constant("FAST_UPDATE_COUNT", G::FAST_UPDATE_COUNT)
        .constant("FRIEND_UPD_FRAME", G::FRIEND_UPD_FRAME)
        .constant("PI", G::PI)
        .constant("FISH_SCALE", G::FISH_SCALE)
        .constant("FISH_SCALE_DEFAULT", G::FISH_SCALE_DEFAULT)
        .constant("MIDDLE_CAMERA_SIZE", G::MIDDLE_CAMERA_SIZE)
        .constant("m_iShotExplosionCountBeforeRes", G::m_iShotExplosionCountBeforeRes)
        .constant("m_iNeedTaxFishGold", G::m_iNeedTaxFishGold)
        .constant("m_iTaxFishPercent", G::m_iTaxFishPercent)
        .constant("m_iAwardPoolMaxValue", G::m_iAwardPoolMaxValue)
        .constant("g_iBaofuMinFishPointNum", G::g_iBaofuMinFishPointNum)
        .constant("g_iNBombMaxBetValue", G::g_iNBombMaxBetValue)
        .constant("g_iNBombNeedVipLev", G::g_iNBombNeedVipLev)
        .constant("g_iBigWinMinFishBet", G::g_iBigWinMinFishBet)
        .constant("PERFORM_FISH_SHOW", G::PERFORM_FISH_SHOW)
        .constant("PERFORM_FISH_SHOW_1", G::PERFORM_FISH_SHOW_1)
        .constant("PERFORM_FISH_SHOW_2", G::PERFORM_FISH_SHOW_2)
        .constant("PERFORM_FISH_END", G::PERFORM_FISH_END)
        .constant("BOSS_FISH_LOOP", G::BOSS_FISH_LOOP)
        .constant("BOSS_FISH_INTRO", G::BOSS_FISH_INTRO)
        .constant("WU_KONG_KUN", G::WU_KONG_KUN)
        .constant("SPECIAL_BOSS", G::SPECIAL_BOSS)
        .constant("RONG_YAN_BOSS", G::RONG_YAN_BOSS)
        .constant("MACHINE_BOSS", G::MACHINE_BOSS)
        .constant("BGM_DEFAULT", G::BGM_DEFAULT)
        .constant("BGM_CAISHEN", G::BGM_CAISHEN)
        .constant("g_iBigScreenBomb", G::g_iBigScreenBomb)
        .constant("g_iRedDrgon", G::g_iRedDrgon)
        .constant("g_iBlackHole", G::g_iBlackHole)
        .constant("g_iPhoenix", G::g_iPhoenix)
        .constant("g_iBossIceDragon", G::g_iBossIceDragon)
        .constant("g_iBossBluePhoenix", G::g_iBossBluePhoenix)
        .constant("g_iBossPurpleDragon", G::g_iBossPurpleDragon)
        .constant("g_iMermaid", G::g_iMermaid)
        .constant("g_iGoldDragon", G::g_iGoldDragon)
        .constant("g_iLdLlbtFish", G::g_iLdLlbtFish)
        .constant("g_iSmallFlySnakeFish", G::g_iSmallFlySnakeFish)
        .constant("g_iFlySnakeFish", G::g_iFlySnakeFish)
        .constant("g_iRocketFish", G::g_iRocketFish)
        .constant("g_iFireLord", G::g_iFireLord)
        .constant("g_iMachineRobotFish", G::g_iMachineRobotFish)
        .constant("g_iJiuHuanDao", G::g_iJiuHuanDao)
        .constant("g_iPandaFish", G::g_iPandaFish)
        .constant("g_iLaserFish", G::g_iLaserFish)
        .constant("g_iBombFish", G::g_iBombFish)
        .constant("g_iDrillFish", G::g_iDrillFish)
        .constant("g_iVirtualPerformFish", G::g_iVirtualPerformFish);
    // Pairs a script name with a plain function pointer. Only functions that take one int32_t,
    // return bool and need no object fit; a non-static member function has another pointer type
    // and would not compile in this table.
    struct Predicate {
        // Points at a string literal, which lives as long as the program, so the pointer stays
        // valid after this function returns.
        const char* name;
        // The exact type also settles overloads: if a predicate has several forms, the one taking
        // int32_t and returning bool is chosen.
        bool (*fn)(int32_t);
    };
    // One row is all a new predicate of this shape needs, as the loop below registers whatever the
    // table holds. The string and the function are written separately and the compiler does not
    // compare them, so a row copied from its neighbour with only one half changed would still
    // build and would give scripts the wrong answer under a valid name.
    static constexpr Predicate kPredicates[] = {
        {"IsLdFish", G::IsLdFish},
        {"IsBlockBullFish", G::IsBlockBullFish},
        {"IsBigBossFish", G::IsBigBossFish},
        {"IsSpecialFish", G::IsSpecialFish},
        {"IsJiangJinFish", G::IsJiangJinFish},
        {"IsCrabFish", G::IsCrabFish},
        {"IsBombFish", G::IsBombFish},
        {"IsWorldBoss", G::IsWorldBoss},
        {"IsNeedAddSpeedFish", G::IsNeedAddSpeedFish},
        {"IsSpecialBoss", G::IsSpecialBoss},
        {"IsNeedChangeBgMusic", G::IsNeedChangeBgMusic},
        {"IsGunBaseFish", G::IsGunBaseFish},
        {"IsOutFastUpdate", G::IsOutFastUpdate},
        {"IsAniFish", G::IsAniFish},
        {"UnableToFreeze", G::UnableToFreeze},
        {"IsCanMissFreeze", G::IsCanMissFreeze},
        {"CheckIsMachineSpeFish", G::CheckIsMachineSpeFish},
        {"IsUsingDefaultGoldEffectPos", G::IsUsingDefaultGoldEffectPos},
        {"IsShowFish", G::IsShowFish},
        {"IsOutAOE", G::IsOutAOE},
        {"IsRelatedFish", G::IsRelatedFish},
        {"IsFishShoal", G::IsFishShoal},
        {"IsFishBoss", G::IsFishBoss},
        {"IsFishNeedSound", G::IsFishNeedSound},
        {"IsFishSpe", G::IsFishSpe},
        {"IsTaskSpacialFish", G::IsTaskSpacialFish},
        {"IsHaveMoreMaterials", G::IsHaveMoreMaterials},
    };
    // These become static methods, so a script calls them on the class with a fish number and
    // needs no QARV_GameGlobalParam object.
    for (const auto& p : kPredicates) cls.staticMethod(p.name, p.fn);
    // Entries added with method take member functions and need an object, so IsTaskFish is called
    // on an instance while IsTaskSpacialFish from the table is not. The static ones are wrapped in
    // lambdas that fix the arguments a script passes. GetBossSoundGroup is cast, so scripts
    // receive a plain number. isPlaneRoom and IsPlaneRoom differ only in the case of the first
    // letter, yet each forwards to its own function, so neither may be dropped as a duplicate
    // without checking the scripts that use it.
    cls.method("IsFishEgg", &G::IsFishEgg)
        .method("IsloseToGunFish", &G::IsloseToGunFish)
        .method("IsForestEnergyFish", &G::IsForestEnergyFish)
        .method("IsTaskFish", &G::IsTaskFish)
        .method("bLockFishStatus", &G::bLockFishStatus)
        .method("IsCommonFishShotNet", &G::IsCommonFishShotNet)
        .method("GetAllRelatedFishID", &G::GetAllRelatedFishID)
        .method("SetFishChildInfo", &G::SetFishChildInfo)
        .staticMethod("isPlaneRoom", [] { return G::isPlaneRoom(); })
        .staticMethod("IsPveRoom", [] { return G::IsPveRoom(); })
        .staticMethod("IsPlaneRoom", [] { return G::IsPlaneRoom(); })
        .staticMethod("IsPowerRoom", [] { return G::IsPowerRoom(); })
        .staticMethod("isFirstThreeRoom", [] { return G::isFirstThreeRoom(); })
        .staticMethod("GetFishKind", [](int32_t t) { return G::GetFishKind(t); })
        .staticMethod("GetFishAtlasType", [](int32_t t) { return G::GetFishAtlasType(t); })
        .staticMethod("GetBossSoundGroup", [](int32_t t) { return static_cast<int32_t>(G::GetBossSoundGroup(t)); })
        .staticMethod("GetShotIdentifyNum", [](int32_t n) { return G::GetShotIdentifyNum(n); })
        .staticMethod("GetCoinStr", [] { return G::GetCoinStr(); })
        .staticMethod("GetCurrTick10000", [] { return G::GetCurrTick10000(); })
        .staticMethod("IsAfterTime", [](int64_t tick) { return G::IsAfterTime(tick); })
        .staticMethod("ContainsKey", [](std::string key) { return G::ContainsKey(key); })
        .staticMethod("GetPath", [](std::string key) { return G::GetPath(key); })
        .staticMethod("SetLayer", [](engine::Transform* t, int32_t layer) { G::SetLayer(t, layer); });
}

}  // namespace qarv_bindings
