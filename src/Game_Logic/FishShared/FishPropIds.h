/*
 * Gives prop ids as compile-time constants in a struct without state, which FishPropManage
 * inherits so that its users reach the ids through it. Some of its range checks repeat these
 * numbers as literals, so an id moved here must be moved there too.
 */
#pragma once
// The prop ids by name, alike in every fishing game.
#include <cstdint>

struct FishPropIds {
    static constexpr int32_t g_iPkPoint = 0, g_iRedGemID = 1, g_Coupon = 2, g_FishCoin = 6;
    // One unbroken run, 29 to 35.
    static constexpr int32_t g_Coupon_1 = 29, g_Coupon_2 = 30, g_Coupon_3 = 31, g_Coupon_4 = 32, g_Coupon_5 = 33,
                             g_Coupon_6 = 34, g_Coupon_7 = 35;
    static constexpr int32_t g_Gold_1 = 37, g_Gold_2 = 38, g_Gold_3 = 39, g_Gold_4 = 40, g_Gold_5 = 41, g_Gold_6 = 42;
    static constexpr int32_t g_Diamond_1 = 43, g_Diamond_2 = 44, g_Diamond_3 = 45, g_Diamond_4 = 46, g_Diamond_5 = 47,
                             g_Diamond_6 = 48;
    static constexpr int32_t g_FirstSpirit = 49, g_Month = 50, m_sc_iLryTicketID = 51, g_TiLi = 52, g_Bean = 53;
    static constexpr int32_t g_iActivityCoin = 299, g_iMedicalCdID = 300, g_iAntidoteCdID = 301, g_iFighterCdID = 302,
                             g_iBomberCdID = 303, g_iSpSuppleCdID = 304, m_sc_iAddSpeedCdID = 305,
                             m_sc_iViolentCdID = 306, m_sc_iWeakAddSpeedCdID = 307, m_sc_iWeakViolentCdID = 308,
                             m_sc_iLockScreenCdID = 309, m_sc_iLockFishCdID = 310;
    static constexpr int32_t m_sc_iBombAllScreenCdID = 321, m_sc_iBombHalfScreenCdID = 322,
                             m_sc_iElectricFishPropID = 323;
    // FishPropManage::IsForgeMaterial accepts exactly this run, 350 to 354; a further id outside
    // it would not count.
    static constexpr int32_t m_sc_iBlueCrystal = 350, m_sc_iYellowCrystal = 351, m_sc_iRedCrystal = 352,
                             m_sc_iPurpleCrystal = 353, m_sc_iCrystalEssence = 354;
    // The run has gaps: 363 and 366 have no name here, so ids cannot be derived by counting from
    // the first.
    static constexpr int32_t m_sc_iSolutionBoxID = 360, m_sc_iMedicalBubblesID = 361, m_sc_iMedicalBoxID = 362,
                             m_sc_iGourdID = 364, m_sc_iMineID = 365, m_sc_iViolentBottle = 367,
                             m_sc_iNukeCdID = 368, m_sc_iGunShot99ID = 369, m_sc_iGunShot99NumID = 370;
    // Two neighbouring ranges split between 403 and 404: IsPhoneFuzhiCd takes 401 to 403, IsJdCd
    // takes 404 to 406.
    static constexpr int32_t m_sc_i50CallCd = 401, m_sc_i100CallCd = 402, m_sc_i200CallCd = 403,
                             m_sc_i1000JdCd = 404, m_sc_i600JdCd = 405, m_sc_i300JdCd = 406;
    static constexpr int32_t g_JoinCoupon_chu = 501, g_JoinCoupon_zhong = 502, g_JoinCoupon_gao = 503,
                             g_JoinCoupon_jingying = 504;
    // From 600 to 605 each box is followed by its key, so box 602 pairs with key 603.
    // CheckPropIfGunBase covers 606 to 609.
    static constexpr int32_t m_sc_iTreasureBoxID = 600, m_sc_iBoxKeyID = 601, m_sc_iSilverBoxID = 602,
                             m_sc_iSilverKeyID = 603, m_sc_iAngelBoxID = 604, m_sc_iAngelKeyID = 605,
                             m_sc_iBronzeGunBase = 606, m_sc_iSliveGunBase = 607, m_sc_iGoldGunBase = 608,
                             m_sc_iDiamondGunBase = 609, m_sc_iActivttyJar = 611, m_sc_iCallFuzhi = 615;
};
