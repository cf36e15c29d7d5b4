#pragma once
// One gun of the game's catalogue as the config texts describe it:
// name, stars, skills with their texts and values, and which art it uses.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class SpecialGunAttribute {
public:
    int32_t m_iGunType = 0;
    std::string m_szName;
    int32_t m_iGunStar = 0;
    std::vector<int32_t> m_listActiveSkill;
    std::vector<int32_t> m_listActiveSkillLevel;
    std::vector<int32_t> m_listPassiveSkill;
    std::vector<int32_t> m_listPassiveSkillLevel;
    int32_t m_iGunSkill = 0;
    bool m_bCanRenew = false;
    std::vector<std::string> m_listGunSkillTitles;
    std::vector<int32_t> m_listGunSkillUpgrades;
    std::vector<int32_t> m_listGunSkillTypes;
    std::vector<std::string> m_listGunSkillDescribes;
    std::vector<std::vector<int32_t>> m_listGunSkillValues;
    std::vector<std::vector<std::string>> m_listGunSkillUpgradeDescribes;
    std::string m_szGunSkillDetail;
    std::string m_szGetWay;
    int32_t m_iUnknownNum = 0;
    std::string m_szGunDes;
    std::string m_szGunDetail;
    int32_t m_iIsHasSpecialZhuanPan = 0;
    int32_t m_iIsHasSpecialGunBase = 0;
    int32_t m_iIsHasSpecialKuangbao = 0;
    int32_t m_iIsHasSound = 0;
    int32_t m_iIsBPUseGunTex = 1;
    int32_t m_iIsShopUseGunTex = 1;
    int32_t m_iIsHasGunBg = 1;
    int32_t m_iIsChangeGunTex = 1;
    int32_t m_iIsLuaGun = 0;
    int32_t m_iIsOldAssetBundleGun = 0;
    int32_t m_iHasKuangBaoNet = 0;
    int32_t m_iIsSpineGun = 0;
    int32_t m_iGunShowState = 2;
    std::vector<std::string> m_listSpineGunMessage;
    std::map<std::string, int32_t> m_dicSpeGunStatus;
};
