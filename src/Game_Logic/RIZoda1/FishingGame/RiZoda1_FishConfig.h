/*
 * Names fish types as plain integers and answers questions about them, mixing per-object settings
 * with state shared by the whole process. The tables and the room type are static and read the
 * same through any object, while the server info and the fire and move speeds belong to one
 * object. Several names share a number, such as 8 for g_iClownfish and g_lWindSpirit1, so a type
 * cannot be turned back into a single name.
 */
#pragma once
// The second fishing game's fish types by name, the five tables that class
// every fish type, the firing limits, the room type and the child (table)
// server's address.
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/FishShared/FishChildServer.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"

class RiZoda1_FishConfig : public FishChildServer {
public:
    RiZoda1_FishConfig();

    // Fish types the game names; -1: a kind this game does not have.
    static constexpr int32_t g_iCuttlefish = 1, g_iPufferKing = -1, g_iClownfish = 8, g_iYellowBackDishFish = 10,
                             g_iBigBatfish = 14, g_iBigOctopus = 16, g_iBigMegalodonShark = 19, g_iRainbowFish = 21,
                             g_iSmallFugu = 22, g_iSwordFish = 24, g_iLegFish = 25, g_iNumbFish = -1,
                             g_iBigScreenBomb = 29, g_iGoldDragon = 30, g_iSmallHelmet = 42, g_iJellyFish = -1,
                             g_iSpottedFish = 48, g_iSliverDragon = 52, g_iGoldOctopus = 54, g_iRedDrgon = 55,
                             g_iGoldStick = 56, g_iDrevak = 57, g_iSword = 58, g_iCrocodile = -1, g_iSeaHorse = -1,
                             g_iSeaTurtle = 68, g_iGoldDragonFish = 69, g_iGoldChanchu = 70, g_iGoldBeetle = 71,
                             g_iLittleGoldenShark = 72, g_iSmallLanternFish = 75, g_iBigLanternFish = 76,
                             g_iBigSeaTurtle = 77, g_iRedSword = 81, g_iRedCrocodile = 82, g_iRedTuna = 83,
                             g_iRedTurtle = 84, g_iRedPuffer = 85, g_iRedBigOctopus = 86, g_iRedGoldOctopus = 87,
                             g_iRedNationalTeasureFish = 88, g_iThroughShotFish = 89, g_iWheelFish = 90,
                             g_iBonusFish = 91, g_iWhaleFish = 93, g_iGoldShark = 94, g_iGoldOctopuss = 95,
                             g_iGoldCorsair = 96, g_iGoldDragons = 97, g_iTurtleFish = 295, g_iHippoFish = 293,
                             g_iMammoth = 296, g_iMermaidFish = 294, g_iGoldTurtle = 298, g_iRedStoneSpirit = 124,
                             g_iBlueStoneSpirit = 125, g_iGreenStoneSpirit = 126, g_iGoldenStoneSpirit = 127,
                             g_lWindSpirit1 = 8, g_lWindSpirit2 = 9, g_iFlameSpirit1 = 10, g_iFlameSpirit2 = 11,
                             g_iBucket = 1000, g_iDrumF = 1001, g_iMejillon = 1002;

    // Multiplying radians by this gives degrees: 1.5707963 becomes 90. It is not the circle ratio
    // 3.14159.
    static constexpr double PI = 57.29577951308238;  // degrees per radian
    // RiZoda1_ConstData holds the same two frame times, so a change here has to be made there too.
    static constexpr int32_t FRAME_TIME = 50;        // ms per logic frame
    static constexpr int32_t FAST_FRAME_TIME = 25;   // ms per fast frame
    static constexpr int64_t m_iAwardPoolMaxValue = 2000000;
    static constexpr int64_t g_iBaofuMinGoldNum = 60000;
    static constexpr int32_t g_iBaofuMinFishPointNum = 60;
    static constexpr int32_t g_iNBombMaxBetValue = 300;
    static constexpr int32_t g_iNBombNeedVipLev = 2;
    static constexpr int32_t m_iSpecialFishIdStart = 118, m_iSpecialFishIdEnd = 123;
    // The same bounds are written as literals in IsStoneBoss, and these four types are class 3 in
    // dictNewBonusFish.
    static constexpr int32_t m_iBossIdStart = 124, m_iBossIdEnd = 127;
    // Types 8 to 11 are class 4 in dictNewBonusFish and have the value 1 in dictBossRelateIds.
    static constexpr int32_t m_iSpiritIdStart = 8, m_iSpiritIdEnd = 11;

    // Static, so assigning a fresh config object, as RiZoda1_FishParam::Reset does, leaves this
    // flag and the chosen table number as they were.
    static inline bool g_bLoginSuccess = false;
    static inline int32_t iChooseTableNum = 0;
    static inline int32_t iRoomType = 0;  // the constructor sets 1

    // Classes: 0 common, 1 bonus, 2 special, 3 stone-spirit boss, 4 spirit.
    static const std::map<int32_t, int32_t> dictNewBonusFish;
    // 1 for the spirits, 2 for the stone-spirit bosses.
    static const std::map<int32_t, int32_t> dictBossRelateIds;
    // Narrower than class 2 of dictNewBonusFish: 119 to 123 are class 2 there but have no entry
    // here.
    static const std::map<int32_t, int32_t> dictSpecialFishIds;
    // The value 1 marks presence here, while the class table gives these same types 0. Do not mix
    // the two scales.
    static const std::map<int32_t, int32_t> dictCommonFishIds;
    // Leaves out 101 to 116, which dictNewBonusFish also puts in class 1.
    static const std::map<int32_t, int32_t> dictNewBonusFishIds;

    RiZoda1_ServerUdpInfoRes serverUdpInfo;
    int32_t m_iFireSpeedBless1 = 260;
    int32_t m_iFireSpeedBless2 = 220;
    int32_t m_iFireSpeedRageBless1 = 180;
    int32_t m_iFireSpeedRageBless2 = 150;
    float m_fMoveSpeed = 25;
    float m_fShotMoveMaxSpeed = 50;
    int32_t m_iBuyFrenzySecondMy = 0;
    int32_t m_iBuyShoutSecondMy = 0;

    static bool isMatchRoom() { return iRoomType == 5; }
    // Both ends count: 20 and 23 match, 19 and 24 do not. It is never true together with
    // isMatchRoom, which needs 5.
    static bool isFastMatchRoom() { return iRoomType >= 20 && iRoomType <= 23; }
    static bool IsStoneBoss(int32_t type) { return type >= 124 && type <= 127; }
    // These are g_iBucket and g_iDrumF; g_iMejillon, 1002, is not included.
    bool NoNeedAniManageFish(int32_t type) const { return type == 1000 || type == 1001; }
    // Tests g_iWheelFish, g_iBonusFish and g_iWhaleFish. This is a different set from
    // dictSpecialFishIds, and 92 falls between them without matching.
    static bool IsSpecialFish(int32_t type) { return type == 90 || type == 91 || type == 93; }
    int32_t ProcessFishAttackMusic(int32_t type) const { return type; }
    int32_t GetGunStatusTurnSpeed(int32_t) const { return -1; }
    // Kinds this game has none of; callers still ask.
    bool IsFishShoal(int32_t) const { return false; }
    static bool IsGoldenFish(int32_t) { return false; }
    bool IsFishBoss(int32_t) const { return false; }
    static bool IsGaintFish(int32_t) { return false; }
    static bool IsAttackFish(int32_t) { return false; }
    bool StatusOverGun(int32_t) const { return false; }
    bool IsCommonFishShotNet(int32_t) const { return false; }
    bool IsloseToGunFish(int32_t) const { return false; }
    bool IsFishGroup(int32_t) const { return false; }
    bool IsFishEgg(int32_t) const { return false; }
    static bool IsRelatedFish(int32_t) { return false; }
    static bool IsGunBaseFish(int32_t) { return false; }
    static bool IsOutAOE(int32_t) { return false; }
    static bool IsRedPtFish(int32_t) { return false; }
    // The value of a type in a table, or `missing`.
    static int32_t Lookup(const std::map<int32_t, int32_t>& table, int32_t type, int32_t missing = -1);
};
