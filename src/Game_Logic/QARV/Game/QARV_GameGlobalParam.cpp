/*
 * Sorts fish type numbers into classes, turns a type into its kind, atlas and boss sound group,
 * and keeps a few shared values such as the shot counter. The predicates test a number against
 * literal sets and inclusive ranges, and some build on others, so editing one set can change
 * several answers. GetFishAtlasType depends on GetFishKind, whose enumerator values index its
 * table. IsFishSpe also asks a hook installed elsewhere, so its answer, and that of
 * IsFishNeedSound, can change once the hook is set.
 */
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"

#include <initializer_list>

#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

bool in(int32_t t, std::initializer_list<int32_t> set) {
    for (int32_t v : set) {
        if (v == t) return true;
    }
    return false;
}
bool between(int32_t t, int32_t lo, int32_t hi) { return t >= lo && t <= hi; }

}  // namespace

// The values repeat the in-class initialisers in the header, so a changed default has to be
// changed in both places. Clearing the shot counter makes 1 the next number handed out.
void QARV_GameGlobalParam::ResetStatics() {
    CLIENT_BET = 1;
    g_iBaofuMinGoldNum = 30000;
    FISH_SCALE_BASE = 1000.0f;
    m_iRoomType = 1;
    s_vecOutScreen = engine::Vector3(100000, 100000, 100000);
    g_bLoginSuccess = false;
    s_iShotIdentifyNum = 0;
}

bool QARV_GameGlobalParam::IsLdFish(int32_t t) { return t == 192; }
// This set is the IsBigBossFish set plus 186 and 1506; the lists are written out separately, so a
// new big boss that should count here must be added to both.
bool QARV_GameGlobalParam::IsBlockBullFish(int32_t t) { return in(t, {161, 174, 186, 1506, 1581, 1589}); }
bool QARV_GameGlobalParam::IsBigBossFish(int32_t t) { return in(t, {161, 174, 1581, 1589}); }
bool QARV_GameGlobalParam::IsSpecialFish(int32_t t) { return in(t, {186, 192, 1506}); }
bool QARV_GameGlobalParam::IsJiangJinFish(int32_t t) { return in(t, {1591, 1592, 1593}); }
bool QARV_GameGlobalParam::IsCrabFish(int32_t t) { return in(t, {1594, 1595, 1596}); }
bool QARV_GameGlobalParam::IsBombFish(int32_t t) { return in(t, {29, 1595}); }
bool QARV_GameGlobalParam::IsWorldBoss(int32_t t) { return in(t, {84, 86, 87, 88}); }
// This set lists the exceptions: a type that is not in it, even an unknown one, answers true.
bool QARV_GameGlobalParam::IsNeedAddSpeedFish(int32_t t) { return !in(t, {55, 84, 86, 87, 88, 1581}); }
bool QARV_GameGlobalParam::IsSpecialBoss(int32_t t) { return in(t, {790, 1090, 1290}); }
// The three IsSpecialBoss types plus 1577.
bool QARV_GameGlobalParam::IsNeedChangeBgMusic(int32_t t) { return in(t, {790, 1090, 1290, 1577}); }
bool QARV_GameGlobalParam::IsGunBaseFish(int32_t t) { return in(t, {55, 1581}); }
bool QARV_GameGlobalParam::IsOutFastUpdate(int32_t t) { return in(t, {84, 86, 87, 88, 1290}); }
bool QARV_GameGlobalParam::IsAniFish(int32_t t) { return in(t, {163, 1031}); }
bool QARV_GameGlobalParam::UnableToFreeze(int32_t t) { return in(t, {690, 691, 790, 1031, 1090, 1290}); }
bool QARV_GameGlobalParam::IsCanMissFreeze(int32_t t) {
    return in(t, {55, 98, 99, 284, 691, 1581}) || between(t, 91, 95);
}
bool QARV_GameGlobalParam::CheckIsMachineSpeFish(int32_t t) {
    return in(t, {1204, 1205, 1226, 1230, 1254, 1270, 1272, 1283});
}
bool QARV_GameGlobalParam::IsUsingDefaultGoldEffectPos(int32_t t) { return in(t, {165, 169}); }
bool QARV_GameGlobalParam::IsShowFish(int32_t t) {
    // 165 and 169 are left out of the ranges on purpose of the set: they answer false here and
    // true in IsUsingDefaultGoldEffectPos.
    return between(t, 161, 164) || between(t, 166, 168) || in(t, {170, 1505, 1506, 1575, 1576});
}
bool QARV_GameGlobalParam::IsOutAOE(int32_t t) {
    // The list repeats the IsRelatedFish types by hand but takes the show fish from IsShowFish, so
    // a type added there is included here without an edit, while a new related type is not.
    return in(t, {2,   3,   12,  13,  15,  17,  18,  27,  28,  29,  32,  55,  66,   84,   86,   87,  88,
                  145, 146, 148, 165, 169, 171, 284, 490, 590, 627, 629, 690, 691, 692, 790, 1031, 1090, 1290, 1581}) ||
           between(t, 91, 99) || between(t, 239, 245) || IsShowFish(t);
}
bool QARV_GameGlobalParam::IsRelatedFish(int32_t t) {
    return in(t, {2, 3, 12, 13, 15, 17, 18}) || between(t, 239, 245);
}
bool QARV_GameGlobalParam::IsFishShoal(int32_t t) { return in(t, {8, 10}); }
bool QARV_GameGlobalParam::IsFishBoss(int32_t t) { return in(t, {123, 124, 130, 131, 132}); }
bool QARV_GameGlobalParam::IsFishNeedSound(int32_t t) { return in(t, {130, 131, 132}) || IsFishSpe(t); }
bool QARV_GameGlobalParam::IsFishSpe(int32_t t) {
    if (t == 890) return true;
    // The hook is tested before the call because it may be unset; until it is installed, 890 is
    // the one type that answers true.
    return QARV_GameHooks::isSpeFish && QARV_GameHooks::isSpeFish(t);
}
bool QARV_GameGlobalParam::IsFishEgg(int32_t t) const {
    return in(t, {31, 32, 35, 36, 37, 56, 58, 65, 79, 80, 81, 89, 1581}) || between(t, 201, 247);
}
bool QARV_GameGlobalParam::IsloseToGunFish(int32_t t) const { return in(t, {11, 101, 102}); }
bool QARV_GameGlobalParam::IsForestEnergyFish(int32_t t) const { return between(t, 664, 667); }

QARV_GameGlobalParam::FishKind QARV_GameGlobalParam::GetFishKind(int32_t t) {
    if (between(t, 1, 90)) {
        // Single ids are tested before the wider answers of their range: 27 is COMMON_SPECIAL, 28
        // falls through to COMMON_NORMAL and 85 is COMMON_BOSS.
        if (in(t, {27, 29, 55, 57, 66, 79})) return FishKind::COMMON_SPECIAL;
        if (between(t, 84, 88)) return FishKind::COMMON_BOSS;
        return FishKind::COMMON_NORMAL;
    }
    if (between(t, 91, 199)) return FishKind::COMMON_SPECIAL;
    if (between(t, 201, 299)) return FishKind::DAN_DAN;
    if (between(t, 400, 499)) return FishKind::PLANE;
    if (between(t, 500, 599)) return FishKind::HEAVEN_PALACE;
    if (between(t, 600, 699)) {
        if (in(t, {692, 694})) return FishKind::COMMON_SPECIAL;
        // These must be picked out before the FOREST return below, or 664 to 667 and 693 would be
        // reported as FOREST.
        if (between(t, 664, 667) || t == 693) return FishKind::MIJING;
        return FishKind::FOREST;
    }
    if (between(t, 700, 799)) return FishKind::RUIN_PALACE;
    if (between(t, 800, 899)) return FishKind::PARTY;
    if (between(t, 1000, 1099)) return FishKind::RONGYAN;
    if (between(t, 1200, 1299)) return FishKind::MACHINE;
    if (between(t, 1501, 1510)) return FishKind::WATER_MARGIN;
    if (between(t, 1571, 1580)) return FishKind::PANDA;
    if (t >= 3000) return FishKind::RPG_QUNDAO;
    // Numbers in the gaps between ranges end here, for example 0, 200, 350 and 1581.
    return FishKind::UNKONWN;
}

int32_t QARV_GameGlobalParam::GetFishAtlasType(int32_t iFishType) {
    // Atlas by kind; kinds 0 to 3 have atlas 0.
    static constexpr int32_t kAtlas[16] = {0, 0, 0, 0, 3, 11, 12, 13, 14, 15, 19, 17, 0, 18, 25, 65};
    // The kind's number is the table index, so the table needs one entry per enumerator in the
    // same order. Type 1205 is MACHINE, number 11, and gives atlas 17; type 1577 is PANDA, number
    // 14, and gives 25.
    return kAtlas[static_cast<int32_t>(GetFishKind(iFishType))];
}

QARV_GameGlobalParam::BossSoundGroup QARV_GameGlobalParam::GetBossSoundGroup(int32_t fishType) {
    switch (fishType) {
        case 174: return BossSoundGroup::FishBoss2;
        case 1581: return BossSoundGroup::FishBoss3;
        case 1589: return BossSoundGroup::FishBoss4;
        // Type 161 lands here, and so does a type that is no boss, so the result does not prove
        // that the fish is one.
        default: return BossSoundGroup::FishBoss1;
    }
}

int32_t QARV_GameGlobalParam::GetShotIdentifyNum(int32_t iCurrShotIdentifyNum) {
    // The 0 returned here means that no new number was issued, not that the shot's number is 0;
    // the counter stays as it is.
    if (iCurrShotIdentifyNum != 0) return 0;
    // Wraps past the top: the id goes out in 32 bits and need only differ from recent ones.
    s_iShotIdentifyNum = static_cast<int32_t>(static_cast<uint32_t>(s_iShotIdentifyNum) + 1u);
    return s_iShotIdentifyNum;
}

int64_t QARV_GameGlobalParam::GetCurrTick10000() { return engine::WallClock::utcTicks() / 10000; }

void QARV_GameGlobalParam::SetLayer(engine::Transform* trans, int32_t layer) {
    if (!trans) return;
    trans->sceneObject()->setLayerRecursively(layer);
}

void QARV_GameGlobalParam::SetFishChildInfo(const std::string& strIp, uint32_t iPort, const std::string& strIntranetIp,
                                            uint32_t iIntranetPort) {
    // The key joins the first address and port, such as "host:7001", and leaves out the intranet
    // pair. It is rebuilt only here, so writing the address or port fields directly would leave it
    // stale.
    m_strFishChildKey = strIp + ":" + std::to_string(iPort);
    m_strFishChildIp = strIp;
    m_iFishChildPort = iPort;
    m_strFishChildIntranetIp = strIntranetIp;
    m_iFishChildIntranetPort = iIntranetPort;
}
