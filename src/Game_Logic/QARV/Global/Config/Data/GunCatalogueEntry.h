/*
 * Holds one gun's data as a copyable value with defaults for whatever the config does not set,
 * plus a compile-time list that pairs member names with member pointers. The config data keeps
 * these records in file order, and the gun profiles copy each into a shared object that they index
 * by gun type and by skill type. Nothing here checks that related lists have matching lengths, so
 * code that walks two of them together must check both sizes.
 */
#pragma once
// One gun of the game's catalogue as the config texts describe it:
// name, stars, skills with their texts and values, and which art it uses.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"

class SpecialGunAttribute {
public:
    // The key of the gun profiles. Two records with the same value make
    // QARV_SpecialGunProfiles::ParseConfig fail.
    int32_t m_iGunType = 0;
    std::string m_szName;
    int32_t m_iGunStar = 0;
    // The profiles report the first entry as the gun's active skill, so the order matters; an
    // empty list is reported as 0.
    std::vector<int32_t> m_listActiveSkill;
    std::vector<int32_t> m_listActiveSkillLevel;
    std::vector<int32_t> m_listPassiveSkill;
    std::vector<int32_t> m_listPassiveSkillLevel;
    int32_t m_iUnknownNum = 0;
    std::string m_szGunDes;
    std::string m_szGunDetail;
    std::string m_szGunSkillDetail;
    std::string m_szGetWay;
    // A number of its own, not derived from the lists below. Use a list's own size as the bound
    // when indexing it.
    int32_t m_iGunSkillCount = 0;
    std::vector<std::string> m_listGunSkillTitles;
    std::vector<std::string> m_listGunSkillDescribes;
    // One entry of 1 or more is enough for GetGunCanUpgrad to call the gun upgradable.
    std::vector<int32_t> m_listGunSkillUpgrades;
    // Each entry files the gun under that skill type in the profiles, so a type listed twice would
    // put the gun into that skill's list twice. The skill value lookup gets this list together
    // with m_listGunSkillValues, so keep the two in step when changing either.
    std::vector<int32_t> m_listGunSkillTypes;
    std::vector<std::vector<int32_t>> m_listGunSkillValues;  // one list per skill type
    std::vector<std::vector<std::string>> m_listGunSkillUpgradeDescribes;  // one list per skill title
    // Starts true, so a gun counts as renewable unless something sets it otherwise.
    bool m_bCanRenew = true;
    int32_t m_iGunSkill = 0;
    int32_t m_iIsHasSpecialZhuanPan = 0;
    int32_t m_iIsHasSpecialGunBase = 0;
    int32_t m_iIsHasSpecialKuangbao = 0;
    int32_t m_iIsHasSound = 0;
    // This and the next three start at 1, unlike the flags around them that start at 0. Leaving
    // one of them unset therefore means on, and turning it off takes an explicit 0.
    int32_t m_iIsBPUseGunTex = 1;
    int32_t m_iIsShopUseGunTex = 1;
    int32_t m_iIsChangeGunTex = 1;
    int32_t m_iIsHasGunBg = 1;
    // The keys sort as text, not by number: "GUN_STATUS_10" comes before "GUN_STATUS_2". Look a
    // status up by its full key instead of relying on the iteration order.
    std::map<std::string, int32_t> m_dicSpeGunStatus;  // "GUN_STATUS_<n>" -> value
    int32_t m_iIsLuaGun = 0;
    int32_t m_iIsOldAssetBundleGun = 0;
    int32_t m_iHasKuangBaoNet = 0;
    int32_t m_iIsSkeletalGun = 0;
    std::vector<std::string> m_listSkeletalGunMessage;
    // Starts at 2, so 0 cannot be taken to mean that the config left it out.
    int32_t m_iGunShowState = 2;

    // The members the script surface lists (the map is reached through its own accessor).
    static constexpr auto fields() {
        // The entries hold member pointers, not values, so one list serves every gun and needs no
        // object. Names are written out by hand: a new member stays out of the list until it is
        // added here, and renaming a member means changing both the string and the pointer. The
        // tuple's type depends on the number, types and order of the entries, so code that picks
        // entries by position is affected by an insertion.
        return std::tuple{qarvField("m_iGunType", &SpecialGunAttribute::m_iGunType),
                          qarvField("m_szName", &SpecialGunAttribute::m_szName),
                          qarvField("m_iGunStar", &SpecialGunAttribute::m_iGunStar),
                          qarvField("m_listActiveSkill", &SpecialGunAttribute::m_listActiveSkill),
                          qarvField("m_listActiveSkillLevel", &SpecialGunAttribute::m_listActiveSkillLevel),
                          qarvField("m_listPassiveSkill", &SpecialGunAttribute::m_listPassiveSkill),
                          qarvField("m_listPassiveSkillLevel", &SpecialGunAttribute::m_listPassiveSkillLevel),
                          qarvField("m_iUnknownNum", &SpecialGunAttribute::m_iUnknownNum),
                          qarvField("m_szGunDes", &SpecialGunAttribute::m_szGunDes),
                          qarvField("m_szGunDetail", &SpecialGunAttribute::m_szGunDetail),
                          qarvField("m_szGunSkillDetail", &SpecialGunAttribute::m_szGunSkillDetail),
                          qarvField("m_szGetWay", &SpecialGunAttribute::m_szGetWay),
                          qarvField("m_iGunSkillCount", &SpecialGunAttribute::m_iGunSkillCount),
                          qarvField("m_listGunSkillTitles", &SpecialGunAttribute::m_listGunSkillTitles),
                          qarvField("m_listGunSkillDescribes", &SpecialGunAttribute::m_listGunSkillDescribes),
                          qarvField("m_listGunSkillUpgrades", &SpecialGunAttribute::m_listGunSkillUpgrades),
                          qarvField("m_listGunSkillTypes", &SpecialGunAttribute::m_listGunSkillTypes),
                          qarvField("m_listGunSkillValues", &SpecialGunAttribute::m_listGunSkillValues),
                          qarvField("m_listGunSkillUpgradeDescribes", &SpecialGunAttribute::m_listGunSkillUpgradeDescribes),
                          qarvField("m_bCanRenew", &SpecialGunAttribute::m_bCanRenew),
                          qarvField("m_iGunSkill", &SpecialGunAttribute::m_iGunSkill),
                          qarvField("m_iIsHasSpecialZhuanPan", &SpecialGunAttribute::m_iIsHasSpecialZhuanPan),
                          qarvField("m_iIsHasSpecialGunBase", &SpecialGunAttribute::m_iIsHasSpecialGunBase),
                          qarvField("m_iIsHasSpecialKuangbao", &SpecialGunAttribute::m_iIsHasSpecialKuangbao),
                          qarvField("m_iIsHasSound", &SpecialGunAttribute::m_iIsHasSound),
                          qarvField("m_iIsBPUseGunTex", &SpecialGunAttribute::m_iIsBPUseGunTex),
                          qarvField("m_iIsShopUseGunTex", &SpecialGunAttribute::m_iIsShopUseGunTex),
                          qarvField("m_iIsChangeGunTex", &SpecialGunAttribute::m_iIsChangeGunTex),
                          qarvField("m_iIsHasGunBg", &SpecialGunAttribute::m_iIsHasGunBg),
                          qarvField("m_iIsLuaGun", &SpecialGunAttribute::m_iIsLuaGun),
                          qarvField("m_iIsOldAssetBundleGun", &SpecialGunAttribute::m_iIsOldAssetBundleGun),
                          qarvField("m_iHasKuangBaoNet", &SpecialGunAttribute::m_iHasKuangBaoNet),
                          qarvField("m_iIsSkeletalGun", &SpecialGunAttribute::m_iIsSkeletalGun),
                          qarvField("m_listSkeletalGunMessage", &SpecialGunAttribute::m_listSkeletalGunMessage),
                          qarvField("m_iGunShowState", &SpecialGunAttribute::m_iGunShowState)};
    }
};
