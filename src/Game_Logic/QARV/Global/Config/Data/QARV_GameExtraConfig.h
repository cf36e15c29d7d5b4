#pragma once
// The game's extra configuration, read from a JSON object by member name
// (top-level members under their JSON keys, inner members by their own
// names; a name matches exactly, else ignoring case).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ZhuanPanFishConfig {
    std::vector<int32_t> baseScore;
    std::vector<int32_t> multiplier;
};

struct EgMythicalAnimals {
    int32_t MA_QL = 0, MA_ZQ = 0, MA_XW = 0, MA_BH = 0;
};

struct ShowComingPanelFishId {
    std::vector<int32_t> ID;
    std::vector<int32_t> MaxValue;
    std::vector<float> DelayHide;
};

struct SeasonCouponConfigs {
    std::map<int32_t, int32_t> configs;
};

struct ZhuGeLiangFish {
    std::vector<int32_t> values;
    std::map<int32_t, std::string> configs;
};

struct FishWaveConfig {
    int32_t duration = 0;
};

struct SunWuKongConfig {
    int32_t superComboThreshold = 0, criticalHitThreshold = 0, awakeningThreshold = 0, probability = 0,
            criticalHitAdd = 0, awakeningAdd = 0, loopTimes = 0, maxBaseBet = 0;
};

class QARV_GameExtraConfig {
public:
    ::ZhuanPanFishConfig ZhuanPanFishConfig;
    ::EgMythicalAnimals ExMaConfig;
    ::ShowComingPanelFishId ShowComingFishId;
    ::SeasonCouponConfigs SeasonCouponConfigs;
    std::map<int32_t, ::ZhuGeLiangFish> ZhuGeLiangFish;
    ::FishWaveConfig FishWaveConfig;
    ::SunWuKongConfig SunWuKongConfig;

    // The parsed object; an empty text gives null; bad JSON or a member of
    // the wrong kind gives an error text and null.
    static std::shared_ptr<QARV_GameExtraConfig> FromJson(std::string_view text, std::string* error);

    static const std::shared_ptr<QARV_GameExtraConfig>& Instance() { return _instance; }
    static void Init(std::shared_ptr<QARV_GameExtraConfig> instance) { _instance = std::move(instance); }

private:
    static inline std::shared_ptr<QARV_GameExtraConfig> _instance;
};
