#pragma once
// The hall's list of games: read from the game-list text asset (one
// tab-separated line per game and venue), with the server's versions from
// "game_vers.txt" and each game's download status from its bundles'
// "version.txt". The one list in use is the global data's gameInfo.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/text/Json.h"

class Bs_GameInfoItem {
public:
    struct ItemOrder {
        int32_t iIconType = 0;
        int32_t iDisplayOrder = 0;
        int32_t iSubDisplayOrder = 0;
    };

    int32_t iGameId = 0;
    std::string sGamePath;  // bundle folder, also the script path prefix
    std::string sIconName;
    std::string sGameEntryScene;
    int32_t ifNewOrHot = 0;  // bit 0 is the mark the hide option tests
    int32_t iUnLockLevel = 0;
    int32_t iIsBuildIn = 0;
    int32_t iOpenFlag = 0;
    int32_t iLandscape = 0;  // 1 landscape
    std::string sGameScene;
    int32_t iVenueId = 0;  // bit set of the venues listing the game
    int32_t iOwnLoading = 0;
    std::map<int32_t, ItemOrder> dicItemOrder;  // by venue value
    // 0 not downloaded, 1 up to date, 2 newer on the server, 3 app too old.
    int32_t iDdStatus = 0;
    std::string utUrl, installUrl;
    int64_t iJpValue = 0;
    int32_t iJpSpd = 0;
    int64_t iJpTmUtc = 0;
    std::string gameVerNum = "0";
    std::string gameMinVerNum = "0";
    std::string appMinVerNum = "0";
    std::string gameLocalVerNum;
    int32_t iNeedVip = 0;
    int32_t iRoomState = 1;
};

// A shared handle: scripts holding a list see it change.
using GameInfoList = engine::Array<std::shared_ptr<Bs_GameInfoItem>>;

class Bs_GameConfig {
public:
    int32_t iConfigVersion = -1;
    GameInfoList m_listGameInfo;
    GameInfoList m_listCurrGameInfo;
    static inline const std::string CONFIG_PATH = "lobby/internal/config/game_list";
    static inline const std::string s_strConfigPathRelease = "lobby/internal/config/game_list_release";
    static inline std::map<int32_t, int32_t> gameVip;  // VIP level needed per game id

    void reloadGameList(int32_t countryGroup, int32_t iVersion, bool bHideNew);
    void getGameListByPath(const std::string& path, int32_t iVersion, bool bHideNew);
    // Parses a game-list text (what getGameListByPath reads from the asset).
    void parseGameList(const std::string& text, int32_t iVersion, bool bHideNew);
    std::shared_ptr<Bs_GameInfoItem> getById(int32_t iGameId) const;
    static int32_t getNeedVip(int32_t iGameId);
    // The games of a venue in display order. Empties the list the previous
    // call returned (the lobby relies on one live list).
    GameInfoList getGameListByVenue(int32_t venueId);
    GameInfoList getGameListByMark(int32_t mark) const;
    bool loadInfoFromJsonData(const engine::Json& data);
    void checkLocalVersion(const std::shared_ptr<Bs_GameInfoItem>& gameItem);
    void decodeGameVersion();
    int32_t getScreenOrientation() const;
    const GameInfoList& allGameList() const { return m_listGameInfo; }
    const GameInfoList& gameList() const { return m_listCurrGameInfo; }
    bool CheckByGame(int32_t iGameId) const;
    static void initStatic() {}

    // Where downloaded bundles live: the external storage root + "/assets".
    static std::string assetBundlePath();

private:
    // The order of two version texts; see the source for the rule.
    static int compareVersions(const std::string& a, const std::string& b);
};
