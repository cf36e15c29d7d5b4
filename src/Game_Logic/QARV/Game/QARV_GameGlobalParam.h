/*
 * Holds three kinds of data with different lifetimes: fields of an instance, mutable statics
 * shared by the whole program, and compile-time constants. QARV_FishParam keeps the current
 * instance behind a shared pointer and replaces it on its own reset, which leaves the statics here
 * alone; ResetStatics restores those separately. The type predicates take a plain number and keep
 * no state, so they can be called in any order. The numbers of the enumerations matter, since at
 * least one of them is used as a table index.
 */
#pragma once
// The fishing game's global parameters and its vocabulary of fish types: gun
// and shot tuning values, named constants, kind enumerations and the static
// predicates that sort fish types into classes. The sets are fixed in the game;
// every type not listed answers false.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/QARV_FactoryGlobalParams.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

// Default construction gives a usable set of tuning values, and the address fields stay empty or 0
// until SetFishChildInfo fills them together.
class QARV_GameGlobalParam : public QARV_FactoryGlobalParams {
public:
    // GetFishAtlasType uses these numbers as indexes into a table of 16 entries, so a new kind
    // needs a new table entry, and renumbering moves types to other atlases. UNKONWN is the answer
    // for a type outside the known ranges.
    enum class FishKind : int32_t {
        UNKONWN = 0, COMMON_NORMAL = 1, COMMON_SPECIAL = 2, COMMON_BOSS = 3, DAN_DAN = 4, PLANE = 5,
        HEAVEN_PALACE = 6, FOREST = 7, RUIN_PALACE = 8, PARTY = 9, RONGYAN = 10, MACHINE = 11, MIJING = 12,
        WATER_MARGIN = 13, PANDA = 14, RPG_QUNDAO = 15,
    };
    enum class GunClassType : int32_t { GUN_NORMAL = 0 };
    // Not interchangeable with ShotClassType, although names repeat: SHOT_FREEZE is 2 here and 1
    // there, SHOT_PENETRATE is 3 and 2, and SHOT_ROCKET is 6 and 7. A cast between the two would
    // compile and pick the wrong entry.
    enum class ShotType : int32_t {
        SHOT_NORMAL = 0, SHOT_SLOW = 1, SHOT_FREEZE = 2, SHOT_PENETRATE = 3, SHOT_LIGHTINT = 4, SHOT_LASER = 5,
        SHOT_ROCKET = 6,
    };
    enum class ShotClassType : int32_t {
        SHOT_NORMAL = 0, SHOT_FREEZE = 1, SHOT_PENETRATE = 2, SHOT_GAIN_SKILL = 3, SHOT_HURT_SKILL = 4,
        SHOT_LIGHTING_SKILL = 5, SHOT_LASER_SKILL = 6, SHOT_ROCKET = 7,
    };
    // The four skill entries are numbered one lower than their namesakes in ShotClassType, for
    // example 2 against 3 for the gain skill, so converting needs a mapping rather than a cast.
    enum class NetClassType : int32_t {
        NET_NORMAL = 0, NET_VIRTUAL = 1, NET_GAIN_SKILL = 2, NET_HURT_SKILL = 3, NET_LIGHTING_SKILL = 4,
        NET_LASER_SKILL = 5,
    };
    enum class PropFlayClassType : int32_t {
        PROP_FLAY_NORMAL = 0, GLOD_FLAY = 1, RED_GEM_FLAY = 2, MEDAL_FLAY = 3, GLOD_FOUNTAIN = 4, CARD_FLAY = 5,
        SPE_FLAY_NORAML = 6, GUN_BASE_FLAY = 7, MULTI_ITEM_FLAY = 8, ILLUSTRATED_FLAY = 9,
    };
    enum class SupportClassType : int32_t {
        SUPPORT_BASE = 0, SUPPORT_BOMBER = 1, SUPPORT_LOGISTIC = 2, SUPPORT_FIGHTER = 3, SUPPORT_GUARD = 4,
        SUPPORT_MINE = 5, SUPPORT_NUCLEAR = 6, SUPPORT_BULLET = 7, SUPPORT_MAGIC_LAMP = 8,
        SUPPORT_TREASURE_MAP = 9, SUPPORT_PURPLE = 10,
    };
    // Two names return in FishSkillType with other numbers: FISH_POSEIDON_LIGHTING is 1 here and 2
    // there, and FISH_POSEIDON_AOE is 3 here and 11 there.
    enum class FishShotClassType : int32_t {
        FISH_SHOT_NORMAL = 0, FISH_POSEIDON_LIGHTING = 1, FISH_LIGHTING = 2, FISH_POSEIDON_AOE = 3,
    };
    enum class FishSkillType : int32_t {
        FISH_NORMAL = 0, FISH_DEEP_SEA_FISHKING_CRGE = 1, FISH_POSEIDON_LIGHTING = 2, FISH_NAGA_THREE_BURSTS = 3,
        FISH_DIZZINESS = 4, FISH_POISON = 5, FISH_PARALYSIS = 6, FISH_FRONST = 7, FISH_SLOW = 8, FISH_BURNING = 9,
        FISH_DEMON_NUMB_BURSTS = 10, FISH_POSEIDON_AOE = 11,
    };
    // Counting starts at 1, so a zero-initialised value matches none of the awards.
    enum class AwardType : int32_t { Gold = 1, Diamond = 2, Medal = 3 };
    // The sound groups of the boss music.
    enum class BossSoundGroup : int32_t { FishBoss1 = 7, FishBoss2 = 8, FishBoss3 = 9, FishBoss4 = 10 };

    QARV_GameGlobalParam() = default;

    // QARV_FishParamValues has fields of the same names and defaults, 250 and 200. They are
    // separate copies, and writing one pair does not update the other.
    int32_t m_iFireSpeed = 250;
    int32_t m_iFireSpeedRage = 200;
    float m_fMoveSpeed = 30;
    float m_fShotMoveMaxSpeed = 50;
    std::string m_strFishChildIp;
    uint32_t m_iFishChildPort = 0;
    // Derived from the address and port by SetFishChildInfo; set the three through that call so
    // that they stay in step.
    std::string m_strFishChildKey;
    int32_t m_iMaxTableForOnePort = 0;
    int32_t m_iUdpMainPort = 0;
    int32_t m_iNoFireLimtTime = 1800;
    std::string m_strFishChildIntranetIp;
    uint32_t m_iFishChildIntranetPort = 0;
    // Starts with the same two types that IsFishShoal tests, but this map can be changed at run
    // time and the predicate does not read it.
    std::map<int32_t, bool> m_dicSmalllFish{{10, true}, {8, true}};
    std::map<int32_t, int32_t> m_dicSkillMapStatus;
    std::map<int32_t, int32_t> m_dicStatusMapSkill;
    // Both types also answer true in IsloseToGunFish, which adds 11 and does not consult this map.
    std::map<int32_t, bool> m_dicMeleeAttackFishs{{101, true}, {102, true}};
    int32_t m_iShotMaxNum = 0;
    int32_t m_iPowerMaxNum = 0, m_iBuyFrenzySecondMoney = 0, m_iBuyShoutSecondMoney = 0, m_iNewTaskBeginMonth = 0,
            m_iNewTaskBeginDay = 0, m_iNewTaskEndMonth = 0, m_iNewTaskEndDay = 0;
    bool m_bIfCanUseObj = false;
    int64_t shotRobotFishBet = 0;
    int32_t robotFishMainID = 0;
    bool m_bIsPreloadingModel = false;
    // Separate from the static m_iRoomType below: this one starts at 0 for each instance, the
    // static starts at 1, and ResetStatics touches just the static.
    int32_t iRoomType = 0;
    // The slots start at -1, so a 0 found here was stored later.
    std::array<int32_t, 4> m_arrSeahorseMainId{-1, -1, -1, -1};

    static inline int64_t CLIENT_BET = 1;
    static inline int32_t g_iBaofuMinGoldNum = 30000;
    static inline float FISH_SCALE_BASE = 1000.0f;
    static inline int32_t m_iRoomType = 1;
    // 100000 on each axis lies far outside the 1200 by 720 design board. It is mutable and shared,
    // so a write moves the point for all readers until ResetStatics.
    static inline engine::Vector3 s_vecOutScreen{100000, 100000, 100000};
    static inline bool g_bLoginSuccess = false;
    static inline int32_t s_iShotIdentifyNum = 0;  // the last shot identify number handed out
    // Statics back to their first values (new host, re-entered table).
    static void ResetStatics();

    static constexpr int32_t FRAME_TIME = 50;
    static constexpr int32_t FAST_FRAME_TIME = 25;
    // Has to agree with FRAME_TIME: 20 frames of 50 milliseconds make one second. FAST_FRAME_TIME
    // is half a frame, which gives 40 steps a second.
    static constexpr int32_t FRAME_PER_SECOND = 20;
    static constexpr int32_t FAST_UPDATE_COUNT = 6;
    static constexpr int32_t FRIEND_UPD_FRAME = 75;
    // Multiply radians by this to get degrees, so 2 radians give about 114.59. It is not 3.14159
    // and must not be used as the circle constant.
    static constexpr double PI = 57.29577951308238;  // degrees per radian
    static constexpr float FISH_SCALE = 0.96f;
    // The same scale as FISH_SCALE, in thousandths: 0.96 times the starting FISH_SCALE_BASE of
    // 1000 is 960. Change them together.
    static constexpr int32_t FISH_SCALE_DEFAULT = 960;
    static constexpr float MIDDLE_CAMERA_SIZE = 5.0f;
    static constexpr int32_t m_iShotExplosionCountBeforeRes = 20;
    static constexpr int32_t m_iNeedTaxFishGold = 50;
    static constexpr int32_t m_iTaxFishPercent = 10;
    static constexpr int32_t m_iAwardPoolMaxValue = 2000000;
    static constexpr int32_t g_iBaofuMinFishPointNum = 30;
    static constexpr int32_t g_iNBombMaxBetValue = 300;
    static constexpr int32_t g_iNBombNeedVipLev = 3;
    static constexpr int32_t g_iBigWinMinFishBet = 2000;
    // This and the next five names carry a "common/sounds@" prefix, while the ones after them are
    // bare. QARV_MusicMediator has bare strings under several of the same names, so the two sets
    // do not compare equal.
    static constexpr const char* PERFORM_FISH_SHOW = "common/sounds@showFishBgmStart";
    static constexpr const char* PERFORM_FISH_SHOW_1 = "common/sounds@showFishBgm_1";
    static constexpr const char* PERFORM_FISH_SHOW_2 = "common/sounds@showFishBgm_2";
    static constexpr const char* PERFORM_FISH_END = "common/sounds@showFishBgmEnd";
    static constexpr const char* BOSS_FISH_LOOP = "common/sounds@bgm_boss_loop";
    static constexpr const char* BOSS_FISH_INTRO = "common/sounds@bgm_boss_appear_intro";
    static constexpr const char* WU_KONG_KUN = "bgm_wukongkun_task";
    static constexpr const char* SPECIAL_BOSS = "bg_special_boss";
    static constexpr const char* RONG_YAN_BOSS = "bgm_19_boss";
    static constexpr const char* MACHINE_BOSS = "by_bg_attackfish";
    static constexpr const char* BGM_DEFAULT = "bgm_default";
    static constexpr const char* BGM_CAISHEN = "bgm_29";

    // Fish type ids that the game's code names.
    static constexpr int32_t g_iBigScreenBomb = 29;
    // The predicates spell these ids out as literals, so changing a constant here does not move a
    // type into or out of a set.
    static constexpr int32_t g_iRedDrgon = 55;
    static constexpr int32_t g_iBlackHole = 66;
    static constexpr int32_t g_iPhoenix = 84;
    static constexpr int32_t g_iBossIceDragon = 86;
    static constexpr int32_t g_iBossBluePhoenix = 87;
    static constexpr int32_t g_iBossPurpleDragon = 88;
    static constexpr int32_t g_iMaChao = 161;
    static constexpr int32_t g_iMermaid = 174;
    static constexpr int32_t g_iGoldDragon = 186;
    static constexpr int32_t g_iLdLlbtFish = 192;
    static constexpr int32_t g_iSmallFlySnakeFish = 690;
    static constexpr int32_t g_iFlySnakeFish = 691;
    static constexpr int32_t g_iRocketFish = 692;
    static constexpr int32_t g_iFireLord = 1090;
    static constexpr int32_t g_iMachineRobotFish = 1290;
    static constexpr int32_t g_iJiuHuanDao = 1506;
    static constexpr int32_t g_iPandaFish = 1577;
    static constexpr int32_t g_iGuanYu = 1581;
    static constexpr int32_t g_iZhaoYun = 1589;
    static constexpr int32_t g_iLaserFish = 1594;
    static constexpr int32_t g_iBombFish = 1595;
    static constexpr int32_t g_iDrillFish = 1596;
    // GetFishKind places this id in RPG_QUNDAO, as it does with each type from 3000 up.
    static constexpr int32_t g_iVirtualPerformFish = 8888;

    static bool IsLdFish(int32_t t);
    static bool IsBlockBullFish(int32_t t);
    static bool IsBigBossFish(int32_t t);
    static bool IsSpecialFish(int32_t t);
    static bool IsJiangJinFish(int32_t t);
    static bool IsCrabFish(int32_t t);
    static bool IsBombFish(int32_t t);
    static bool IsWorldBoss(int32_t t);
    // The exception to the rule that unlisted types answer false: this one is true unless the type
    // is listed.
    static bool IsNeedAddSpeedFish(int32_t t);
    static bool IsSpecialBoss(int32_t t);
    static bool IsNeedChangeBgMusic(int32_t t);
    static bool IsGunBaseFish(int32_t t);
    static bool IsOutFastUpdate(int32_t t);
    static bool IsAniFish(int32_t t);
    // Not the opposite of IsCanMissFreeze: 691 is in both sets, and a type such as 1 is in
    // neither, so test the one that is meant.
    static bool UnableToFreeze(int32_t t);
    static bool IsCanMissFreeze(int32_t t);
    static bool CheckIsMachineSpeFish(int32_t t);
    static bool IsUsingDefaultGoldEffectPos(int32_t t);
    static bool IsShowFish(int32_t t);
    static bool IsOutAOE(int32_t t);
    static bool IsRelatedFish(int32_t t);
    static bool IsFishShoal(int32_t t);
    static bool IsFishBoss(int32_t t);
    static bool IsFishNeedSound(int32_t t);
    // 890, or a type the fish profiles mark special.
    static bool IsFishSpe(int32_t t);
    // This and the next two need an instance to be called on, although they read none of its
    // fields.
    bool IsFishEgg(int32_t t) const;
    bool IsloseToGunFish(int32_t t) const;
    bool IsForestEnergyFish(int32_t t) const;
    // The answer is fixed at false, so a branch that depends on it is never entered.
    bool IsTaskFish(int32_t) const { return false; }
    static bool IsTaskSpacialFish(int32_t) { return false; }
    static bool IsHaveMoreMaterials(int32_t) { return false; }

    // 7 lies between the two accepted values but answers false; this is a pair, not a range.
    bool bLockFishStatus(int32_t iStatus) const { return iStatus == 6 || iStatus == 8; }
    bool IsCommonFishShotNet(int32_t, int32_t) const { return false; }
    static bool isPlaneRoom() { return false; }
    static bool IsPveRoom() { return false; }
    static bool IsPlaneRoom() { return false; }
    static bool IsPowerRoom() { return false; }
    // True whatever m_iRoomType holds, just as the room tests above are false whatever it holds.
    static bool isFirstThreeRoom() { return true; }
    static FishKind GetFishKind(int32_t iFishType);
    static int32_t GetFishAtlasType(int32_t iFishType);
    static BossSoundGroup GetBossSoundGroup(int32_t fishType);
    // 0 for a shot that has its number; else the next number.
    static int32_t GetShotIdentifyNum(int32_t iCurrShotIdentifyNum);
    // The list is empty on each call, so a loop over it runs zero times.
    std::vector<int32_t> GetAllRelatedFishID() const { return {}; }
    static std::string GetCoinStr() { return "金币"; }
    // Now, UTC milliseconds.
    static int64_t GetCurrTick10000();
    // The argument has to be in UTC milliseconds on the same clock as GetCurrTick10000. The
    // comparison is strict: a tick equal to the current time is not yet past, while one a
    // millisecond earlier is.
    static bool IsAfterTime(int64_t tick) { return tick < GetCurrTick10000(); }
    static bool ContainsKey(const std::string&) { return false; }
    // Hands the key back unchanged, so an unknown key is not reported here.
    static std::string GetPath(const std::string& key) { return key; }
    // The object's layer and every descendant's.
    static void SetLayer(engine::Transform* trans, int32_t layer);
    void SetFishChildInfo(const std::string& strIp, uint32_t iPort, const std::string& strIntranetIp,
                          uint32_t iIntranetPort);
};
