/*
 * Pins down which fields Rest() returns to their defaults and which it leaves alone for each kind
 * of creation record. The tests first give fields values that differ from the defaults, so a field
 * missed by the reset shows up. Kept fields matter most to callers: a reused record still carries
 * their old values until someone writes them again.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"

#include <gtest/gtest.h>

namespace {

// The body type and the three lock fields survive, so code that reuses a shot record must set the
// lock itself. Not all defaults are 0: the virtual position goes to -1, and penetration and level
// go to 1.
TEST(CreationRecordsTest, RecycledShotKeepsBodyAndLock) {
    QARV_ShotGeneralInfo r;
    r.position = {1, 2, 3};
    r.shotSkillType = QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT;
    r.iShotID = 7;
    r.iPos = 3;
    r.fAngle = 45;
    r.iBetValue = 500;
    r.iVirtualPos = 2;
    r.iPenetrateNum = 4;
    r.uiExtraData = 9;
    r.iShotLevel = 3;
    r.iShotBodyType = 5;
    r.iLockedMainId = 100001;
    r.iLockedSubId = 2;
    r.iLockedTarget = 1;
    r.cBetMultiply = 2;
    r.Rest();
    EXPECT_EQ(r.position.x, 0);
    EXPECT_EQ(r.shotSkillType, QARV_ShotSkillType::SHOT_SKILL_NONE);
    EXPECT_EQ(r.iShotID, 0);
    EXPECT_EQ(r.iPos, 0);
    EXPECT_EQ(r.fAngle, 0);
    EXPECT_EQ(r.iBetValue, 0);
    EXPECT_EQ(r.iVirtualPos, -1);
    EXPECT_EQ(r.iPenetrateNum, 1);
    EXPECT_EQ(r.uiExtraData, 0u);
    EXPECT_EQ(r.iShotLevel, 1);
    EXPECT_EQ(r.cBetMultiply, 0);
    EXPECT_EQ(r.iShotBodyType, 5);
    EXPECT_EQ(r.iLockedMainId, 100001);
    EXPECT_EQ(r.iLockedSubId, 2);
    EXPECT_EQ(r.iLockedTarget, 1);
}

// Both points keep their old coordinates, while type, ids and the violent flag are reset.
TEST(CreationRecordsTest, RecycledFishShotKeepsItsPoints) {
    QARV_FishShotGeneralInfo r;
    EXPECT_EQ(r.fSpeed, 0);  // only the reset gives the default speed
    r.position = {1, 2, 3};
    r.targetPosition = {4, 5, 6};
    r.iShotType = QARV_FishShotClassType::FISH_OCT_FROZE_SHOT;
    r.iMainID = 8;
    r.iTarget = 2;
    r.bViolent = true;
    r.Rest();
    EXPECT_EQ(r.position.y, 2);
    EXPECT_EQ(r.targetPosition.z, 6);
    EXPECT_EQ(r.iShotType, QARV_FishShotClassType::FISH_SHOT_NORMAL);
    EXPECT_EQ(r.iMainID, 0);
    EXPECT_EQ(r.iTarget, 0);
    EXPECT_FLOAT_EQ(r.fSpeed, 0.3f);
    EXPECT_FALSE(r.bViolent);
}

// The rotation values stay but the flag that asks for rotation is cleared. The three fish lists
// are emptied together, as their entries belong to each other by index.
TEST(CreationRecordsTest, RecycledNetKeepsBodyAndRotationButNotIds) {
    QARV_NetGeneralInfo r;
    r.iNetID = -1;
    r.netType = QARV_NetClassType::NET_VIRTUAL;
    r.isNeedRotate = true;
    r.iShotLevel = 4;
    r.iNetBodyType = 3;
    r.m_fRotationY = 0.5f;
    r.m_fRotationW = 0.25f;
    r.lisFishMainId = {1, 2};
    r.lisFishSubId = {0, 0};
    r.lisFishType = {5, 6};
    r.Rest();
    EXPECT_EQ(r.iNetID, 0);
    EXPECT_EQ(r.netType, QARV_NetClassType::NET_NORMAL);
    EXPECT_FALSE(r.isNeedRotate);
    EXPECT_EQ(r.iShotLevel, 1);
    EXPECT_EQ(r.iNetBodyType, 3);
    EXPECT_EQ(r.m_fRotationY, 0.5f);
    EXPECT_EQ(r.m_fRotationW, 0.25f);
    EXPECT_TRUE(r.lisFishMainId.empty() && r.lisFishSubId.empty() && r.lisFishType.empty());
}

// For a fish the extra info is cleared, but for a prop the extra data, here 77, is kept. The two
// display flags of a prop go back to true, not false.
TEST(CreationRecordsTest, FishAndPropResets) {
    QARV_FishGeneralInfo f;
    f.iFishType = 3;
    f.bBigFish = true;
    f.fZMov = 2;
    f.iExtraInfo = 0x4A;
    f.Rest();
    EXPECT_EQ(f.iFishType, 0);
    EXPECT_FALSE(f.bBigFish);
    EXPECT_EQ(f.fZMov, 0);
    EXPECT_EQ(f.iExtraInfo, 0);

    QARV_PropGeneralInfo p;
    EXPECT_TRUE(p.m_bDisplayGoldNum);
    EXPECT_TRUE(p.m_bIsDelayShow);
    p.m_bDisplayGoldNum = false;
    p.m_bIsDelayShow = false;
    p.m_iExtraData = 77;
    p.iPropNum = 5;
    p.m_iGlodNumWithoutTax = 9;
    p.Rest();
    EXPECT_TRUE(p.m_bDisplayGoldNum);
    EXPECT_TRUE(p.m_bIsDelayShow);
    EXPECT_EQ(p.m_iExtraData, 77);
    EXPECT_EQ(p.iPropNum, 0);
    EXPECT_EQ(p.m_iGlodNumWithoutTax, 0);
}

}  // namespace
