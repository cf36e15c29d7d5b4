#pragma once
// Per game, the layout of that game's own loading screen (name, tips text,
// progress spots, background), parsed on first need from the localized text
// "loading.game.item.config." + game id. A failed parse is remembered until
// ClearGameInfo.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/text/Json.h"

class Bs_GameLoadingItem {
public:
    std::string g_strTips;
    engine::Vector2 g_vecGameNamePosition{0, 0};
    engine::Vector2 g_vecAnchorMin{0, 0};
    engine::Vector2 g_vecAnchorMax{0, 0};
    engine::Vector2 g_vecAnchoredPosition{0, 0};
    int32_t g_iFontSize = 20;
    float g_fLineSpacing = 1.0f;
    engine::Color g_colorTips{1, 1, 1, 1};  // kept when the colour text does not parse
    bool g_bShowOutline = true;
    engine::Color g_colorTipsOutline{0, 0, 0, 1};
    int32_t g_iSpotCount = 0;
    engine::Vector2 g_vecSpotAnchoredPosition{0, 0};
    std::vector<float> g_lstSpotOffsetY;
    float g_fBgOffsetX = 0.0f;
    int32_t g_iBgExtraWidth = 0;
    int32_t g_iBgExtraHeight = 0;
};

class Bs_GameLoadingInfo {
public:
    static inline const std::string kKeyPrefix = "loading.game.item.config.";

    static inline std::shared_ptr<Bs_GameLoadingInfo> m_sGameInfo;
    std::shared_ptr<std::map<int32_t, std::shared_ptr<Bs_GameLoadingItem>>> m_dicGameInfo;
    std::map<int32_t, bool> m_dicGameInfoLoaded;

    static Bs_GameLoadingInfo* GetInst();
    std::shared_ptr<Bs_GameLoadingItem> GetGameLoadingItem(int32_t gameId);
    void ParseFromConfig(int32_t gameId);
    void ClearGameInfo();
    // An integer (its low 32 bits), a real, or a text holding a number;
    // throws std::runtime_error for anything else.
    static float ConvertJsonToFloat(const engine::Json& value);
};
