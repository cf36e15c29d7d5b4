/*
 * Answers what kind of fish or room a plain integer stands for, beside tuning values for the game.
 * The fish predicates compare against literal numbers rather than the named constants, so
 * renumbering a constant means changing its literal here too. Room type and table number are
 * statics shared by every instance, written through the setters and read by the room tests, while
 * speeds, counters and server info belong to one object.
 */
#pragma once
// The first fishing game's fixed numbers: fish types by name, their
// classification, firing limits and the room flags. One instance lives in
// By_FishParam::fishConfig.
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/FishShared/FishChildServer.h"

// By_FishParam::getSkillIdByGunStatus uses a status as an array index, so renumbering one changes
// the skill it maps to.
class By_GunStatus {
public:
    static constexpr int32_t GUNBASE_NORMAL_STATUS = 0;
    static constexpr int32_t GUNBASE_SPEED_STATUS = 1;
    static constexpr int32_t GUNBASE_DOUBLESHOT_STATUS = 2;
    static constexpr int32_t GUNBASE_TOPSPEED_STATUS = 3;
    static constexpr int32_t GUNBASE_TRIBLESHOT_STATUS = 4;
    static constexpr int32_t GUNBASE_PENETRATE_STATUS = 5;
    static constexpr int32_t GUNBASE_LOCKFISH_STATUS = 6;
    // There is no status 7.
    static constexpr int32_t GUNBASE_HIGHT_LOCKFISH_STATUS = 8;
    static constexpr int32_t GUNBASE_VIOLENT_ONE_STATUS = 9;
    static constexpr int32_t GUNBASE_VIOLENT_TWO_STATUS = 10;
};

class By_FishConfig : public FishChildServer {
public:
    // The numbers have gaps, and some predicates below test whole ranges. A new type placed within
    // 69..71, 81..88 or 90..93 is therefore classified at once, without any edit to the
    // predicates.
    static constexpr int32_t g_iCuttlefish = 1;
    static constexpr int32_t g_iPufferKing = 5;
    static constexpr int32_t g_iClownfish = 8;
    static constexpr int32_t g_iYellowBackDishFish = 10;
    static constexpr int32_t g_iBigBatfish = 14;
    static constexpr int32_t g_iBigOctopus = 16;
    static constexpr int32_t g_iBigMegalodonShark = 19;
    static constexpr int32_t g_iRainbowFish = 21;
    static constexpr int32_t g_iSmallFugu = 22;
    static constexpr int32_t g_iSwordFish = 24;
    static constexpr int32_t g_iLegFish = 25;
    static constexpr int32_t g_iNumbFish = 27;
    static constexpr int32_t g_iBigScreenBomb = 29;
    static constexpr int32_t g_iGoldDragon = 30;
    static constexpr int32_t g_iSmallHelmet = 42;
    static constexpr int32_t g_iJellyFish = 45;
    static constexpr int32_t g_iSpottedFish = 48;
    static constexpr int32_t g_iSliverDragon = 52;
    static constexpr int32_t g_iGoldOctopus = 54;
    static constexpr int32_t g_iRedDrgon = 55;
    static constexpr int32_t g_iGoldStick = 56;
    static constexpr int32_t g_iDrevak = 57;
    static constexpr int32_t g_iSword = 58;
    static constexpr int32_t g_iCrocodile = 61;
    static constexpr int32_t g_iSeaHorse = 63;
    static constexpr int32_t g_iSeaTurtle = 68;
    static constexpr int32_t g_iGoldDragonFish = 69;
    static constexpr int32_t g_iGoldChanchu = 70;
    static constexpr int32_t g_iGoldBeetle = 71;
    static constexpr int32_t g_iLittleGoldenShark = 72;
    static constexpr int32_t g_iSmallLanternFish = 75;
    static constexpr int32_t g_iBigLanternFish = 76;
    static constexpr int32_t g_iBigSeaTurtle = 77;
    static constexpr int32_t g_iRedSword = 81;
    static constexpr int32_t g_iRedCrocodile = 82;
    static constexpr int32_t g_iRedTuna = 83;
    static constexpr int32_t g_iRedTurtle = 84;
    static constexpr int32_t g_iRedPuffer = 85;
    static constexpr int32_t g_iRedBigOctopus = 86;
    static constexpr int32_t g_iRedGoldOctopus = 87;
    static constexpr int32_t g_iRedNationalTeasureFish = 88;
    static constexpr int32_t g_iThroughShotFish = 89;
    static constexpr int32_t g_iWheelFish = 90;
    static constexpr int32_t g_iBonusFish = 91;
    static constexpr int32_t g_iBigFlameFish = 92;
    static constexpr int32_t g_iWhaleFish = 93;
    static constexpr int32_t g_iGoldShark = 94;
    static constexpr int32_t g_iGoldOctopuss = 95;
    static constexpr int32_t g_iGoldCorsair = 96;
    static constexpr int32_t g_iGoldDragons = 97;
    static constexpr int32_t g_iBucket = 1000;
    static constexpr int32_t g_iDrumF = 1001;
    static constexpr int32_t g_iMejillon = 1002;

    // Degrees in one radian.
    static constexpr double PI = 57.29577951308238;
    static constexpr int32_t FRAME_TIME = 50;
    static constexpr int32_t FAST_FRAME_TIME = 25;
    static constexpr int64_t m_iAwardPoolMaxValue = 2000000;
    static constexpr int64_t g_iBaofuMinGoldNum = 60000;
    static constexpr int32_t g_iBaofuMinFishPointNum = 60;
    static constexpr int32_t g_iNBombMaxBetValue = 300;
    static constexpr int32_t g_iNBombNeedVipLev = 2;

    // Cleared by reset() but not by the constructor.
    static inline bool g_bLoginSuccess = false;

    // Also writes the static room type, so building another instance puts it back to 1 for all
    // users, not just for the new object.
    By_FishConfig();

    // Per-object state that the static reset() can't reach; By_FishParam::reset() restores it by
    // assigning a fresh By_FishConfig.
    ServerUdpInfoRes serverUdpInfo;
    float m_fMoveSpeed = 25.0f;
    float m_fShotMoveMaxSpeed = 50.0f;
    int32_t m_iBuyFrenzySecondMy = 0;
    int32_t m_iBuyShoutSecondMy = 0;

    static int32_t iChooseTableNum() { return s_iChooseTableNum; }
    static void setIChooseTableNum(int32_t v) { s_iChooseTableNum = v; }
    static int32_t iRoomType() { return s_iRoomType; }
    static void setIRoomType(int32_t v) { s_iRoomType = v; }
    static bool isMatchRoom() { return s_iRoomType == 5; }
    // Both ends count: 20 and 23 are fast match rooms, 19 and 24 are not. Type 5 lies outside, so
    // a room never passes both match tests.
    static bool isFastMatchRoom() { return s_iRoomType >= 20 && s_iRoomType <= 23; }

    // The same two types the constructor marks in m_dicSmalllFish.
    bool IsFishShoal(int32_t iFishType) const { return iFishType == 8 || iFishType == 10; }
    // Covers 69, 70 and 71 only; other types with gold in their name, such as 72 or 94, give
    // false.
    static bool IsGoldenFish(int32_t iFishType) { return iFishType >= 69 && iFishType <= 71; }
    // Narrower than IsGaintFish: type 5 is a giant but no boss.
    bool IsFishBoss(int32_t iFishType) const { return iFishType == 16; }
    static bool IsGaintFish(int32_t iFishType) { return iFishType == 5 || iFishType == 16; }
    // Gives the same answer as IsGaintFish for every type, but the two are written out separately,
    // so a change to one doesn't reach the other.
    static bool IsAttackFish(int32_t iFishType) { return iFishType == 5 || iFishType == 16; }
    bool NoNeedAniManageFish(int32_t iFishType) const { return iFishType == 1000 || iFishType == 1001; }
    // Two single types, not a range: 56 gives false.
    static bool IsGunBaseFish(int32_t iFishType) { return iFishType == 55 || iFishType == 57; }
    // Every IsGunBaseFish type passes here too, with 27 and 29 added.
    static bool IsOutAOE(int32_t iFishType) {
        return iFishType == 27 || iFishType == 29 || iFishType == 55 || iFishType == 57;
    }
    // The unbroken run from g_iRedSword to g_iRedNationalTeasureFish, both included; g_iRedDrgon
    // (55) is outside it.
    static bool IsRedPtFish(int32_t fishNum) { return fishNum >= 81 && fishNum <= 88; }
    // Of the two IsGunBaseFish types only 55 passes; 57 gives false.
    static bool IsSpecialFish(int32_t iFishType) {
        return iFishType == 27 || iFishType == 55 || (iFishType >= 90 && iFishType <= 93);
    }
    // This and the next five predicates ignore their arguments and answer false for every input.
    bool IsloseToGunFish(int32_t) const { return false; }
    bool IsFishGroup(int32_t) const { return false; }
    bool IsFishEgg(int32_t) const { return false; }
    static bool IsRelatedFish(int32_t) { return false; }
    bool IsCommonFishShotNet(int32_t, int32_t) const { return false; }
    bool StatusOverGun(int32_t) const { return false; }
    // The fish type is itself the result, with no table between them.
    int32_t ProcessFishAttackMusic(int32_t iFishType) const { return iFishType; }
    // -1 whatever the status is.
    int32_t GetGunStatusTurnSpeed(int32_t) const { return -1; }

    // Statics back to their start values (tests, a later table).
    static void reset();

private:
    static inline int32_t s_iChooseTableNum = 0;
    // The start value 1 is written here, in the constructor and in reset(); keep the three equal.
    static inline int32_t s_iRoomType = 1;
};
