#pragma once
// A fishing game's prop descriptions by prop id, the first-receipt prompts
// (each given once, remembered in the stored settings per user), the prop id
// constants and the classifications of a few id ranges. One definition for the
// games that keep props alike; each game names it with its traits:
//   Description   its prop description record (InitByConfig, the fields below)
//   PersistData   its stored profiles (m_lisPropConfData)
//   ProfileText   Load(reader, file) and Row(reader, index) of its profile texts
//   Tools         SplitToStrArr(row, separator)
//   kPromptKey    the stored settings' key prefix of the prompts
//   kTwinIdFails  whether a prop id given twice fails the profiles (else the
//                 second is logged and skipped)
// The members are defined in FishPropManageImpl.h, instantiated by each game.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

template <class Game>
class FishPropManage {
public:
    using Description = typename Game::Description;
    using PersistData = typename Game::PersistData;

    static inline std::array<int32_t, 8> m_sc_iCallFuzhiMy{10, 20, 30, 50, 100, 200, 300, 500};
    static inline std::map<int32_t, std::shared_ptr<Description>> m_dicPropDes;
    static inline std::map<int32_t, std::string> m_dicPorpPromptMap;  // prompts not yet given
    static inline bool m_bPropPromptInit = false;

    static constexpr const char* PROP_PROMPT = Game::kPromptKey;

    static constexpr int32_t g_iPkPoint = 0, g_iRedGemID = 1, g_Coupon = 2, g_FishCoin = 6;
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
    static constexpr int32_t m_sc_iBlueCrystal = 350, m_sc_iYellowCrystal = 351, m_sc_iRedCrystal = 352,
                             m_sc_iPurpleCrystal = 353, m_sc_iCrystalEssence = 354;
    static constexpr int32_t m_sc_iSolutionBoxID = 360, m_sc_iMedicalBubblesID = 361, m_sc_iMedicalBoxID = 362,
                             m_sc_iGourdID = 364, m_sc_iMineID = 365, m_sc_iViolentBottle = 367,
                             m_sc_iNukeCdID = 368, m_sc_iGunShot99ID = 369, m_sc_iGunShot99NumID = 370;
    static constexpr int32_t m_sc_i50CallCd = 401, m_sc_i100CallCd = 402, m_sc_i200CallCd = 403,
                             m_sc_i1000JdCd = 404, m_sc_i600JdCd = 405, m_sc_i300JdCd = 406;
    static constexpr int32_t g_JoinCoupon_chu = 501, g_JoinCoupon_zhong = 502, g_JoinCoupon_gao = 503,
                             g_JoinCoupon_jingying = 504;
    static constexpr int32_t m_sc_iTreasureBoxID = 600, m_sc_iBoxKeyID = 601, m_sc_iSilverBoxID = 602,
                             m_sc_iSilverKeyID = 603, m_sc_iAngelBoxID = 604, m_sc_iAngelKeyID = 605,
                             m_sc_iBronzeGunBase = 606, m_sc_iSliveGunBase = 607, m_sc_iGoldGunBase = 608,
                             m_sc_iDiamondGunBase = 609, m_sc_iActivttyJar = 611, m_sc_iCallFuzhi = 615;

    // Rebuilds the maps from the data's props. A prop id given twice either
    // fails it (the maps keep the props before it, the prompt flag stays unset)
    // or is logged and skipped, as the game's traits say.
    static engine::Result<void> ParseConfig(const PersistData& data);
    // Rows "index_1" .. "index_500" of "prop.conf" until the first empty one,
    // appended to the data's props.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, PersistData& data);

    static std::shared_ptr<Description> GetPropDes(int32_t iPropId);
    static int32_t GetPropMaxNum(int32_t iPropId);
    static int32_t GetPropUseCDTime(int32_t iPropId);
    static bool CheckPropIfInPack(int32_t iPropID);
    static bool CheckPropIfCanOpen(int32_t iPropID);
    static bool CheckPropIfCanPresent(int32_t iPropID);
    static void SetPropCanPresent(int32_t iPropID);
    static std::string GetPropName(int32_t iPropId);
    static std::string GetPropIconName(int32_t iPropId);
    static int32_t GetPropType(int32_t iPropId);
    // The prompt the first time it is asked for, then the empty text.
    static std::string GetPropPromptContent(int32_t iPropID);

    static bool CheckPropIfGunBase(int32_t id) { return id >= 606 && id <= 609; }
    static bool IsForgeMaterial(int32_t id) { return id >= 350 && id <= 354; }
    static bool IsPhoneFuzhiCd(int32_t id) { return id >= 401 && id <= 403; }
    static bool IsJdCd(int32_t id) { return id >= 404 && id <= 406; }
    static int32_t GetJdCdValue(int32_t id);
    static int32_t GetFuzhiCdAmount(int32_t iCdID);
    static std::string GetPropManageUseAllText();

    static void Reset();

private:
    static std::string PromptKey(int32_t iPropID);
    // The description added last: the map's last entry in insertion order.
    static inline std::shared_ptr<Description> s_lastAdded;
};
